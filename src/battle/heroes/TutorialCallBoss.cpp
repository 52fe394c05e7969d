/*
 * Counts fixed steps in two phases, first until the hint may be shown, then until its time is
 * over, after which the component disables itself.
 */
#include "battle/heroes/TutorialCallBoss.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "engine/scene/Time.h"

using namespace Engine;

constexpr float SECONDS_BEFORE_HINT = 2;
constexpr float SECONDS_OF_HINT = 15;

void TutorialCallBoss::OnEnabled() {
    mTimeEnable = 0;
    mTimeDisable = 0;
    mCalledBoss = false;
}

void TutorialCallBoss::OnFixedStep() {
    const GameplayController* battle = GameplayController::Instance();
    if (!battle || !battle->HasHud())
        return;

    if (!mCalledBoss) {
        mTimeEnable += Time::FIXED_STEP;
        // The wait goes on counting while the boss can't be cleared, so after 2 seconds the hint
        // appears on the first step on which it can.
        mCalledBoss = mTimeEnable > SECONDS_BEFORE_HINT && battle->CanClearBoss();
        if (mCalledBoss)
            battle->Hud().ShowTutorialCallBoss();
        return;
    }

    mTimeDisable += Time::FIXED_STEP;
    if (mTimeDisable <= SECONDS_OF_HINT)
        return;
    if (!GameplayConfig::isPlayingTutorial())
        battle->Hud().HideTutorial();
    SetEnabled(false);
}
