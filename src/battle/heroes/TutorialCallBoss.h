#pragma once

#include "engine/scene/Component.h"

// Points at the call-boss button for a while, once the team could beat the boss. It starts over when enabled.
class TutorialCallBoss : public Engine::Component {
private:
    void OnEnabled() override;
    void OnFixedStep() override;

    float mTimeEnable = 0;
    float mTimeDisable = 0; // since the hint was shown
    bool mCalledBoss = false;
};
