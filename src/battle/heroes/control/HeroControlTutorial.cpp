/*
 * Plays a hero's part in the tutorial: the delayed hint for the special move and the tutorial
 * stage with its animation. StartTutorial shows the model and plays, and EndTutorial, hooked to
 * the end of that animation, puts the hero back.
 */
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HeroTutorial.h"
#include "battle/heroes/HpBar.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/GameData.h"
#include "game/state/player/TutorialsGroup.h"

using namespace Engine;

constexpr float SECONDS_BEFORE_MOVE_HINT = 2;

void HeroControl::ShowTutFatality() {
    if (Pellbolt::GameData::Instance()->TutorialsGroup().IsInFatality())
        StartRoutine(IETutFatality());
}

Routine HeroControl::IETutFatality() {
    co_await Seconds(SECONDS_BEFORE_MOVE_HINT);
    if (mHeroButton)
        mHeroButton->ShowTutorialFatality();
}

void HeroControl::ShowTutorialAddHero() {
    if (mTutorial)
        SetStage(ANIM_TUTORIAL_STAGE);
}

void HeroControl::StartTutorial() {
    // The flag makes Step try again later, so a special move is not cut short.
    mTutorialDue = mCurrentPlaySkillTime;
    if (mTutorialDue)
        return;

    // Must be read before ChangeStage replaces the stage tested here.
    const bool down = !HasHp() || mStage == ANIM_LEAVE_STAGE;
    ChangeStage(ANIM_TUTORIAL_STAGE);
    mModel->SetActive(true);
    mTomb->SetActive(false);
    mCurrentTrackEntrySkill = &mModel->Play(down ? "call_1" : "skill");
    mCurrentTrackEntrySkill->onComplete.Add(this, &HeroControl::EndTutorial);
    mHpBar->SetActive(false);
    if (mTutorial)
        mTutorial->TutorialStart();
}

void HeroControl::EndTutorial() {
    // A hero without HP was taken out of the tomb for the animation and goes back into it.
    if (mStage == ANIM_TUTORIAL_STAGE && !HasHp())
        LieInTomb();
    else
        RequestIdle();
}
