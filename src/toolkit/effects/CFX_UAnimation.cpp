/*
 * Plays a figure whose states are animation names chosen by index. Initialize finds the animator
 * and, if no names were given, adopts the current animation as state 0. States are started in
 * Enter, which also refreshes mLifeTime; Play therefore enters the state before CustomFX::Play,
 * which may time the hide by it.
 */
#include "toolkit/effects/CFX_UAnimation.h"

#include <algorithm>

using namespace Engine;

namespace Utilities {

CFX_UAnimation::CFX_UAnimation(Object& pContainer, std::vector<std::string> states)
    : CustomFX(&pContainer), mStates(std::move(states)) {
    Initialize();
}

void CFX_UAnimation::Initialize() {
    if (!mContainer || std::exchange(mInitialized, true))
        return;
    if (!animator)
        animator = mContainer->Get<Skeleton>();
    mRenderers = mContainer->FindAll<Drawable>(true);
    available = animator != nullptr;
    if (available && mStates.empty() && animator->Current())
        mStates.push_back(animator->AnimationName());
    if (available && !mStates.empty())
        mLifeTime = animator->Duration(mStates.front());
}

float CFX_UAnimation::GetLifeTime() {
    if (animator && animator->Current())
        mLifeTime = animator->Current()->Duration();
    return mLifeTime;
}

void CFX_UAnimation::Play(int value, bool autoDeactive) {
    if (animator) {
        SetEnabled(true);
        animator->SetEnabled(true);
        animator->Clear();
        Enter(value);
    }
    CustomFX::Play(autoDeactive);
}

void CFX_UAnimation::SetTriggerValue(int value) {
    // A repeated value does not restart the state, whereas Play enters it every time.
    if (value != mTriggerValue)
        Enter(value);
}

int CFX_UAnimation::GetCurrentTriggerValue() const {
    const auto state = animator ? std::ranges::find(mStates, animator->AnimationName()) : mStates.end();
    // With states "idle" and "run", a figure playing "run" gives 1; another animation, or no
    // animator, gives -1.
    return state == mStates.end() ? -1 : static_cast<int>(state - mStates.begin());
}

void CFX_UAnimation::Enter(int value) {
    mTriggerValue = value;
    // A value outside the list is remembered, but starts nothing and keeps the old life time.
    if (animator && value >= 0 && value < std::ssize(mStates))
        mLifeTime = animator->Play(mStates[value]).Duration();
}

} // namespace Utilities
