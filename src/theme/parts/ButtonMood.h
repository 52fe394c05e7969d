#pragma once

#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

namespace Pellbolt::Theme {

// Greys a button's face while the figure on it plays "disable".
class ButtonMood : public Engine::Component {
public:
    ButtonMood(const Engine::Skeleton& shine, Engine::Drawable& face) : mShine(shine), mFace(face) {}

private:
    void OnLateUpdate() override { mFace.material.grey = mShine.AnimationName() == "disable"; }

    const Engine::Skeleton& mShine;
    Engine::Drawable& mFace;
};

} // namespace Pellbolt::Theme
