#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace Pellbolt::Theme {

// Lets its object spring to full size each time it appears, also while the game is paused.
class PopIn : public Engine::Component {
    static constexpr float FIRST_SCALE = 0.7f;
    static constexpr float SECONDS = 0.25f;

    void OnEnabled() override {
        Owner().SetScale(FIRST_SCALE);
        mTween = Engine::Tweens::Scale(Owner(), 1.0f, SECONDS).SetEase(Engine::Ease::OutBack).RealTime();
    }

    void OnDisabled() override { mTween.Complete(); }

    Engine::Tween mTween;
};

} // namespace Pellbolt::Theme
