#pragma once

#include "engine/scene/Component.h"

class HeroControl;

// Stages a hero's call for help, in the tutorial that adds the second hero.
class HeroTutorial : public Engine::Component {
public:
    void Init(HeroControl& heroControl) { mHeroControl = &heroControl; }

    void TutorialStart();
    void TutorialEnd() {}
    void ZoomIn();
    void ZoomOut();
    void SlowMotionOtherStart();
    void SlowMotionOtherEnd();

private:
    HeroControl* mHeroControl = nullptr;
};
