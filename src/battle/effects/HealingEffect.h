#pragma once

#include "battle/effects/DelayedNumber.h"
#include "core/numbers/BigNumberAlpha.h"

// The number that shows a gain.
class HealingEffect : public DelayedNumber {
public:
    // Of hit points, and of cash.
    static HealingEffect& Build(Engine::Object& object);
    static HealingEffect& BuildCash(Engine::Object& object);

    void SetHP(const Lumafen::BigNumberAlpha& hp, float timeWait) { Set("+" + hp.GetKKKString(), timeWait); }
};
