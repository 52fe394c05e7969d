/*
 * Moves its object a little on each fixed step while the label loses alpha. Showing it restores
 * the alpha but not the position, so it must be placed anew each time.
 */
#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

// An amount of cash that drifts up and fades in a second.
class TextCashWin : public Engine::Component {
public:
    explicit TextCashWin(Engine::Label& label) : mTxtCash(&label) {}

    void SetCash(const Lumafen::BigNumberAlpha& cash) { mTxtCash->text = "+" + cash.GetKKKString(); }

private:
    // In units a second: by the time the text has faded, it is 1.5 higher and 0.1 deeper.
    static constexpr Engine::Vec3 DRIFT{0, 1.5f, 0.1f};

    void OnEnabled() override { mTxtCash->color.a = 1; }

    void OnFixedStep() override {
        SetPosition(Position() + DRIFT * Engine::Time::Delta());
        mTxtCash->color.a = std::max(0.0f, mTxtCash->color.a - Engine::Time::Delta());
    }

    Engine::Label* mTxtCash;
};
