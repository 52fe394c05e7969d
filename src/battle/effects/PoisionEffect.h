/*
 * Dresses the delayed number for poison, with one violet for both lettering and particles, and a
 * minus sign before the amount.
 */
#pragma once

#include "battle/effects/DelayedNumber.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Object.h"

// The number that shows a loss to poison, among bubbles.
class PoisionEffect : public DelayedNumber {
public:
    static PoisionEffect& Build(Engine::Object& object) {
        constexpr Engine::Color VENOM = Engine::Color::Rgb(0xd58cff);
        auto& number = object.Add<PoisionEffect>();
        number.Furnish(VENOM, "disc", VENOM);
        return number;
    }

    // Call it before the showing, since Show reads the wait just once, as it starts.
    void SetDam(const Lumafen::BigNumberAlpha& damage, float timeWait) { Set("-" + damage.GetKKKString(), timeWait); }
};
