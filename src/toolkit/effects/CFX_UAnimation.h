#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/effects/CustomFX.h"

namespace Utilities {

// An effect made of an animated figure. A trigger value picks one of its states, of which it starts in the first.
class CFX_UAnimation : public CustomFX {
public:
    CFX_UAnimation() = default;
    // The states are names of animations; without any, the one that the figure is playing is the only state.
    explicit CFX_UAnimation(Engine::Object& pContainer, std::vector<std::string> states = {});

    void Initialize() final;
    // Of the present state.
    float GetLifeTime() override;
    void Play(bool autoDeactive) override { Play(0, autoDeactive); }
    void Play(int value, bool autoDeactive);
    void Stop() override { SetEnabled(false); }

    int triggerValue() const { return mTriggerValue; }
    void SetTriggerValue(int value);
    // The state that the figure is really in; -1 for none of them.
    int GetCurrentTriggerValue() const;

    Engine::Handle<Engine::Skeleton> animator;

private:
    void Enter(int value);

    std::vector<std::string> mStates;
    int mTriggerValue = 0;
};

} // namespace Utilities
