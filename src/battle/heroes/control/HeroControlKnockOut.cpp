/*
 * Takes a hero from the fall to standing again. KnockOut plays the death, and its completion drops
 * the tomb, whose events then hide the figure and report the fall. RetrieveNow bursts the tomb and
 * asks for the spawn stage, and the event of the burst brings the figure back. The tomb's events
 * are checked against the stage, so one that arrives in the wrong stage has no effect.
 */
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HpBar.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "core/math/MathUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/heroes/HeroData.h"

using namespace Engine;

constexpr float LONGEST_REVIVE_DELAY = 0.5f;

void HeroControl::KnockOut() {
    BreakOffSkill();
    // Time still left means this fall was counted before, so the death isn't played again and the
    // time doesn't start over.
    if (mHeroData->CurrentRetrieveTime() > 0) {
        LieInTomb();
        return;
    }
    mModel->Play(Pick(mAinmNameDie)).onComplete.Add(this, &HeroControl::DropTomb);
    HeroEffects::PlaySound(mSoundDieName);
    mHeroData->SetCurrentRetrieveTime(mReviveTime);
    ShowKnockedOut();
}

// For a hero who fell earlier.
void HeroControl::LieInTomb() {
    ShowKnockedOut();
    mModel->SetActive(false);
    mTomb->SetActive(true);
    mTomb->SetSkin(Pick(mTombSkin));
    mTomb->Play("idle");
}

void HeroControl::ShowKnockedOut() {
    ChangeStage(ANIM_KNOCK_OUT_STAGE);
    RemoveBuffsNow();
    mCurrentPlayAttackTime = 0;
    mHpBar->SetActive(false);
    if (mHeroButton)
        mHeroButton->ShowKnockOut();
}

void HeroControl::DropTomb() {
    // The hero may have been revived while the death was still playing.
    if (!IsDie())
        return;
    mTomb->SetActive(true);
    mTomb->SetSkin(Pick(mTombSkin));
    mTomb->Play("fall");
    mTomb->Queue("idle", true);
}

void HeroControl::TombHandleAnimationStateEvent(const std::string& event) {
    if (IsDie() && event == mEventNameFall) {
        mModel->SetActive(false);
    } else if (IsDie() && event == mEventNameFallComplete) {
        GameplayController::Instance()->CheckHeroDie(*mHeroData);
    } else if (mStage == ANIM_SPAWN_STAGE && event == mEventNameExplode) {
        mModel->SetActive(true);
        HeroEffects::Show(*mTombExplodeEffect, Position() + HeroEffects::IN_FRONT);
    }
}

void HeroControl::Retrieve() {
    StartRoutine(IERetrieve());
}

Routine HeroControl::IERetrieve() {
    // Each hero draws its own wait of 0 to 0.5 seconds, so several revived together don't all rise
    // at once.
    co_await Seconds(Lumafen::MathUtils::random(0.0f, LONGEST_REVIVE_DELAY));
    RetrieveNow();
}

void HeroControl::RetrieveNow() {
    if (!IsDie())
        return;
    mModel->SetActive(false);
    mTomb->SetActive(true);
    mTomb->Play("explode").onComplete.Add(this, [this] { mTomb->SetActive(false); });
    mHeroData->SetCurrentRetrieveTime(0);
    mHp = mMaxHp;
    // The stage is still the knock-out here, which makes SetStage choose Revive rather than the
    // run-in of Spawn.
    SetStage(ANIM_SPAWN_STAGE);
}

void HeroControl::Revive() {
    ChangeStage(ANIM_SPAWN_STAGE);
    mModel->Play(Pick(mAinmNameRevive)).onComplete.Add(this, &HeroControl::RequestIdle);
    mHpBar->SetActive(false);
    if (mHeroButton)
        mHeroButton->ShowAlive();
}
