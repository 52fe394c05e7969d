#pragma once

#include "toolkit/effects/CFX_UAnimation.h"
#include "toolkit/effects/FXController.h"

namespace Utilities {

// Plays an animated effect, and tells of its start, its events and its end.
class CFX_AnimationController : public FXController<CFX_UAnimation> {
public:
    using EventAction = std::function<void(const std::string&)>;

    using FXController::Play;
    void Play(int value, bool autoDeactive, Engine::Action start = {}, EventAction event = {},
              Engine::Action finish = {});

    void OnAnimationStart() { Raise(mOnStart); }
    void OnEvent(const std::string& key) { Raise(mOnEvent, key); }
    void OnFinished() { Raise(mOnFinished); }

private:
    void OnEnabled() override;

    Engine::Action mOnStart;
    EventAction mOnEvent;
    Engine::Action mOnFinished;
};

} // namespace Utilities
