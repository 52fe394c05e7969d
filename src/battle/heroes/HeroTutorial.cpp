/*
 * Passes the cues of a hero's call for help on, light and camera to the gameplay controller and
 * slow motion to the hero, which Init must have stored before ZoomIn or the slow-motion pair runs.
 */
#include "battle/heroes/HeroTutorial.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"

using GameplayConfig::CAMERA_ZOOM_SECONDS;

void HeroTutorial::TutorialStart() {
    GameplayController::Instance()->TurnOffLightTutorial();
}

void HeroTutorial::ZoomIn() {
    GameplayController::Instance()->ZoomInCamera(mHeroControl->CloseUpPoint(), CAMERA_ZOOM_SECONDS);
}

void HeroTutorial::ZoomOut() {
    GameplayController::Instance()->ZoomOutCamera(CAMERA_ZOOM_SECONDS);
}

void HeroTutorial::SlowMotionOtherStart() {
    mHeroControl->SlowOthersStart();
}

void HeroTutorial::SlowMotionOtherEnd() {
    mHeroControl->SlowOthersEnd();
}
