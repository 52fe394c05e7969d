#pragma once

#include "battle/effects/FloatingText.h"
#include "core/numbers/BigNumberAlpha.h"

// The number that shows the damage of one hit.
class TextDamEffect : public FloatingText {
public:
    // Inactive. Once shown, it hides itself again.
    static TextDamEffect& Build(Engine::Object& object);

    void SetDam(const Lumafen::BigNumberAlpha& damage) { Set(damage, Engine::WHITE, NORMAL); }
    void SetDamCritical(const Lumafen::BigNumberAlpha& damage) { Set(damage, mColorCritical, STRONG); }
    void SetDamPoision(const Lumafen::BigNumberAlpha& damage) { Set(damage, mColorPoision, STRONG); }

    Engine::Color mColorCritical = Engine::Color::Rgb(0xffb52e);
    Engine::Color mColorPoision = Engine::Color::Rgb(0xd58cff);

private:
    void Set(const Lumafen::BigNumberAlpha& damage, Engine::Color color, Style style);
    void Show() override;

    Engine::Label* mTxtDam = nullptr;
};
