/*
 * Sets an enemy up for a fight and runs it as a state machine. Init clears what an earlier use
 * left behind, loads the definition and asks for the spawn stage. SetStage checks whether a stage
 * may be entered, has ChangeStage close the old one and then calls the method that opens the new
 * one. Finished animations ask for idle, so the stages keep returning there.
 */
#include "battle/enemies/EnemyControl.h"

#include "battle/GameplayConfig.h"
#include "battle/effects/BloodEffect.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/enemies/attacks/EnemyAttack.h"
#include "battle/enemies/attacks/EnemySkill.h"
#include "battle/heroes/HpBar.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemyDefinition.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Pellbolt;
using GameplayConfig::EasyRandom;
using Utilities::ComponentExtension::Free;

namespace {

// Of the attack interval, so that a wave does not strike as one.
constexpr float LONGEST_FIRST_DELAY = 0.4f;
constexpr int IDLES_PER_TAUNT = 5;
constexpr int TAUNT_PAUSES = 5;
constexpr float TAUNT_PAUSE_SECONDS = 0.3f;

} // namespace

void EnemyControl::Init(const EnemyDefinition& definition, bool isChest) {
    // A slide left from an earlier use would go on moving the enemy and could still report its
    // arrival.
    Tweens::Kill(Owner());
    // Goes past SetStage, which refuses an enemy that is gone, but still closes the stage it was
    // in.
    ChangeStage(UNPLACED_STAGE);
    // The flag and the definition come before RemovePigModel, which reads them to choose the body.
    mIsChest = isChest;
    mEnemyDefinition = &definition;
    RemoveBuffSlowNow();
    RemovePigModel();
    Free(mBloodSmallsPool);
    Free(mBloodCritsPool);
    Free(mTextDamEffectsPool);
    Free(mCashEffectsPool);

    mMaxHp = definition.GetHp();
    // SetHp divides by the maximum to get the health share, so the maximum is set first.
    SetHp(mMaxHp);
    mAtk = isChest ? BigNumberAlpha() : definition.GetAtk();
    mAtkSpeed = definition.atkSpeed;
    mCrit = definition.crit;
    definition.GetCashReward(isChest, mCashReward, mCountCashFX);
    mCashRatio = 1;

    mTarget = nullptr;
    // A world boss's interval depends on its health, which must be set by now. An interval of 2
    // seconds gives a delay of up to 0.8.
    mFirstDelayAttackTime = EasyRandom(0.0f, GetAtkSpeed() * LONGEST_FIRST_DELAY);
    mCurrentPlayAttackTime = 0;
    mCurrentPlaySkillTime = 0;
    mAttack->Init(*this);
    if (mSkill)
        mSkill->Init(*this);
    mSkillDuration = definition.skillDuration;

    mAinmNameDieFatality.clear();
    mIsTargetFatality = false;
    mIsHeadDrop = true;
    mIsHasBloodFromNeck = true;
    mModel->color = WHITE;
    mModel->SetActive(true);
    SetStage(ANIM_SPAWN_STAGE);
}

void EnemyControl::HideBody() {
    if (mEnemyDefinition->type != IDs::BOSS_ELITE)
        mModel->SetActive(false);
}

bool EnemyControl::IsWorldBoss() const {
    return mEnemyDefinition->type == IDs::BOSS_WORLD;
}

bool EnemyControl::IsAlive() const {
    // An enemy that is entering, talking or staggering does not count as alive, so basic hits and
    // taps do it no harm and its fight timers stand still.
    const bool isBusy = mStage == ANIM_SPAWN_STAGE || mStage == ANIM_DIALOG_STAGE || mStage == ANIM_WORLD_BOSS_SEMI_DIE;
    return !IsGone() && !isBusy && mHp.CompareTo(0.0f) > 0;
}

const std::string& EnemyControl::Pick(const Names& names) {
    return names[EasyRandom(static_cast<int>(names.size()))];
}

void EnemyControl::SetStage(int stage) {
    if (IsGone())
        return;
    const auto enterIf = [this, stage](bool isAllowed, void (EnemyControl::*enter)()) {
        if (!isAllowed)
            return;
        ChangeStage(stage);
        (this->*enter)();
    };
    const bool isRested = mCurrentPlayAttackTime <= 0;
    switch (stage) {
    case ANIM_DIE_STAGE:
        return enterIf(true, &EnemyControl::OnDie);
    case ANIM_SPAWN_STAGE:
        return enterIf(mStage != stage, &EnemyControl::OnSpawn);
    case ANIM_IDLE_STAGE:
        return enterIf(true, &EnemyControl::Idle);
    case ANIM_ATTACK_STAGE:
        // A refused attack changes nothing, so the fight step can simply ask again.
        return enterIf(isRested && mCurrentPlaySkillTime <= 0, &EnemyControl::OnAtk);
    case ANIM_LEAVE_STAGE:
        return enterIf(true, &EnemyControl::OnLeave);
    case ANIM_BE_HIT_STAGE:
        // A flinch may interrupt idling alone, so a hit does not break off an attack or a skill.
        return enterIf(mStage == ANIM_IDLE_STAGE, &EnemyControl::Flinch);
    case ANIM_DIALOG_STAGE:
        return enterIf(mStage == ANIM_SPAWN_STAGE, &EnemyControl::StartDialog);
    case ANIM_WORLD_BOSS_SEMI_DIE:
        return enterIf(true, &EnemyControl::OnSemiDie);
    case ANIM_SKILL_STAGE:
        return enterIf(isRested && mSkillDuration <= 0, &EnemyControl::OnSkill);
    default:
        return;
    }
}

// However a stage ends, it gives back what it took: the reaching bone, the camera, the light and the buttons.
void EnemyControl::ChangeStage(int stage) {
    const int previous = std::exchange(mStage, stage);
    if (previous == ANIM_SKILL_STAGE && mSkill)
        mSkill->SkillEnd();
    else if (previous == ANIM_DIALOG_STAGE)
        EndDialog();
    else if (previous == ANIM_WORLD_BOSS_SEMI_DIE)
        LightScene();
}

void EnemyControl::Idle() {
    CheckTarget();
    float delay = 0;
    // With nobody to fight there is one chance in five of a taunt, and the idle queued after it
    // gets a delay of 0 to 1.2 seconds in steps of 0.3.
    if (!mTarget && EasyRandom(IDLES_PER_TAUNT) == 0) {
        mModel->Queue(Pick(mAinmNameTaunt), true);
        delay = static_cast<float>(EasyRandom(TAUNT_PAUSES)) * TAUNT_PAUSE_SECONDS;
    }
    mModel->Queue(Pick(mAinmNameIdle), true, delay).onComplete.Add(this, &EnemyControl::RequestIdle);
    mHpBar->SetActive(true);
}

void EnemyControl::Flinch() {
    mModel->Play(Pick(mAinmNameBeHit)).onComplete.Add(this, &EnemyControl::RequestIdle);
}

void EnemyControl::OnSemiDie() {
    mModel->Play("semiDie").onComplete.Add(this, &EnemyControl::RequestIdle);
    if (inPig) {
        // Stopped first, because RemovePigModel drops the handle and the pending removal could no
        // longer be cancelled.
        mIERemoveSkillCoroutine.Stop();
        RemovePigModel();
    }
    DimScene();
}
