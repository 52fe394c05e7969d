/*
 * Advances a hero by one fixed step: first the cooldown of the special move, then either the fight
 * or the wait for revival, and last the glows and the HP bar. In the fight, once the timers are
 * spent and no special move plays, the hero picks an enemy and enters the attack stage, or waits a
 * short while before looking again. Cooldown and revival times live in mHeroData, so a step does
 * nothing until that is set. GetAtkSpeed also shifts the attack timer, so a call to it is more
 * than a read.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HpBar.h"
#include "battle/tap/TapMechanics.h"
#include "core/math/MathUtils.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/state/GameData.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/player/TutorialsGroup.h"

using namespace Engine;

namespace {

// At these tutorial steps a hero still picks a target, but SeekTarget then delays the attack
// instead of starting it.
bool TutorialHoldsFire() {
    const Pellbolt::TutorialsGroup& step = Pellbolt::GameData::Instance()->TutorialsGroup();
    return GameplayConfig::isPlayingTutorial() &&
           (step.IsInTap() || step.IsInUpgrade() || step.IsInAddHero() || step.IsInFatality());
}

} // namespace

void HeroControl::Step() {
    if (!mHeroData)
        return;
    // StartTutorial leaves this flag set while a special move plays, so the stage is asked for
    // again at each step until the move is over.
    if (mTutorialDue)
        SetStage(ANIM_TUTORIAL_STAGE);
    StepCooldown();
    if (IsAlive())
        StepFight();
    else
        StepReviveCountdown();

    const bool glows = IsAlive() && !IsFatality();
    mBoostAtkSpeedEffect->SetActive(glows && TapMechanics::IsMaxSpeed());
    mBoostDmgEffect->SetActive(glows && GameplayController::IsBoostingAtk());
    mHpBar->ShowHp((mHp / std::as_const(mMaxHp)).ToFloat());
}

// The slot of a hero who is on the way out may have been given to the next already.
::HeroButton* HeroControl::OwnButton() const {
    return mStage == ANIM_LEAVE_STAGE ? nullptr : HeroButton();
}

void HeroControl::StepCooldown() {
    const float passed = Time::FIXED_STEP * GameplayController::BoostCooldownFatalityRatio();
    const float left = std::max(mHeroData->CurrentCooldownSkillTime() - passed, 0.0f);
    mHeroData->SetCurrentCooldownSkillTime(left);

    const bool automatic = GameplayController::AutoFatality() || GameplayController::Instance()->inWorldBoss;
    const bool free = mStage == ANIM_IDLE_STAGE || mStage == ANIM_ATTACK_STAGE;
    // With no enemy to hit, the press returns before the cooldown is refilled, so the next step
    // tries again.
    if (left <= 0 && automatic && free && !GameplayController::InTimeFalality())
        BtnSkill_Pressed();
    if (::HeroButton* button = OwnButton())
        button->UpdateCooldownSkillTime(left, static_cast<float>(mFatality->cooldown));
}

void HeroControl::StepReviveCountdown() {
    const float left = std::max(mHeroData->CurrentRetrieveTime() - Time::FIXED_STEP, 0.0f);
    mHeroData->SetCurrentRetrieveTime(left);
    if (::HeroButton* button = OwnButton())
        button->UpdateRetrieveTime(left, mReviveTime);
    if (left <= 0)
        RetrieveNow();
}

void HeroControl::StepFight() {
    // The timers are tested before they are lowered, so one that runs out in this step lets the
    // hero seek a target in the next.
    if (mFirstDelayAttackTime <= 0 && mCurrentPlayAttackTime <= 0 && !mCurrentPlaySkillTime)
        SeekTarget();
    mFirstDelayAttackTime = std::max(mFirstDelayAttackTime - Time::FIXED_STEP, 0.0f);
    mCurrentPlayAttackTime = std::max(mCurrentPlayAttackTime - Time::FIXED_STEP * mAtkSpdFactor, 0.0f);

    if (mStage == ANIM_ATTACK_STAGE) {
        const float interval = GetAtkSpeed();
        // Speeds the swing up to fit a shorter interval: a 1.2 s animation with an interval of 0.6
        // s plays at twice its speed. Longer intervals leave the time scale alone.
        if (interval < mAnimAttackDuration && mCurrentTrackEntryAttack)
            mCurrentTrackEntryAttack->timeScale = mAnimAttackDuration / interval;
    }

    mRegenPer5sDuration -= Time::FIXED_STEP;
    if (mRegenPer5sDuration < 0) {
        mRegenPer5sDuration = REGEN_SECONDS;
        AddHp(mRegenPer5sRatio);
    }
}

void HeroControl::SeekTarget() {
    CheckTarget();
    if (mTarget && !TutorialHoldsFire())
        SetStage(ANIM_ATTACK_STAGE);
    else
        DelayAttack();
}

// By chance, so that the team does not strike in step.
void HeroControl::DelayAttack() {
    mFirstDelayAttackTime = Lumafen::MathUtils::random(0.0f, GetAtkSpeed() / 2);
}

float HeroControl::GetAtkSpeed() {
    float ratio = mAtkSpeedRatio + (inBuffSpeed ? mBuffSpeedAddRatio : 0);
    // A boost of zero means none, and must not reach the product that divides below. With
    // mAtkSpeed 1.5, a ratio of 1 + 0.5, a boost of 2 and a tap bonus of 1, the interval is 1.5 /
    // 3 = 0.5 s.
    if (GameplayController::BoostAtkSpeed() > 0)
        ratio *= static_cast<float>(GameplayController::BoostAtkSpeed());
    const float interval = mAtkSpeed / (ratio * TapMechanics::SpeedBonus());
    // Keeps the time already waited when the interval changes: with 1.5 s left of 2 s, a new
    // interval of 1 s leaves 0.5 s. The last interval must be stored after this, or the same
    // change would count again at the next call.
    mCurrentPlayAttackTime = std::max(mCurrentPlayAttackTime + interval - mLastPlayAttackTime, 0.0f);
    mLastPlayAttackTime = interval;
    return interval;
}

void HeroControl::BtnSkill_Pressed() {
    // A new target in mid-move would leave the old one marked.
    if (!IsAlive() || mCurrentPlaySkillTime)
        return;
    CheckTarget();
    if (!mTarget)
        return;
    SetStage(ANIM_SKILL_STAGE);
    mHeroData->SetCurrentCooldownSkillTime(static_cast<float>(mFatality->cooldown));
}

void HeroControl::CheckTarget() {
    // Replaces the old target even if that could still be hit. The result may be null, which
    // callers test.
    mTarget = GameplayController::Instance()->GetRandomEnemyCanBeHit();
}

void HeroControl::LastHitTarget() {
    if (mTarget)
        LastHitTarget(*mTarget);
    mTarget = nullptr;
}

void HeroControl::LastHitTarget(EnemyControl& enemy) const {
    enemy.SetCashRatio(mCashRatio);
}
