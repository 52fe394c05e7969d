/*
 * Runs the hero's stages. SetStage is the gate: from the current stage, the hit points and the
 * attack and skill state it decides whether a request is taken, and calls the method that plays
 * the new stage. Those methods record it through ChangeStage, which does no such checks. Spawn,
 * attack and skill ask for idle again when they are done, and BreakOffSkill tidies up after a move
 * that was cut short.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HpBar.h"
#include "battle/heroes/attacks/HeroAttack.h"
#include "battle/heroes/moves/HeroSkill.h"
#include "core/math/MathUtils.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using namespace Lumafen;

constexpr float RUN_IN_DISTANCE = 9;
constexpr float LEAVE_DISTANCE = 10;
constexpr float LEAVE_SECONDS = 0.5f;

bool HeroControl::IsAlive() const {
    // The range leans on the numbering of the stages: a new stage numbered between idle and
    // victory would count as alive.
    return (mStage == UNPLACED_STAGE || (mStage >= ANIM_IDLE_STAGE && mStage <= ANIM_VICTORY_STAGE)) && HasHp();
}

void HeroControl::SetStage(int stage) {
    // A fallen hero who calls for help is still down.
    const bool down = IsDie() || mStage == ANIM_LEAVE_STAGE || (mStage == ANIM_TUTORIAL_STAGE && !HasHp());
    // The order of the tests matters. Leaving, the call for help and the revival stand before the
    // test for a hero who is down, so they can still get through to one. A request that meets no
    // condition is dropped and not kept for later: an attack asked for with 0.3 left on its timer
    // changes nothing.
    if (stage == ANIM_LEAVE_STAGE)
        StartLeaving(!down);
    else if (stage == ANIM_TUTORIAL_STAGE)
        StartTutorial();
    else if (stage == ANIM_SPAWN_STAGE && IsDie())
        Revive();
    else if (down)
        return;
    else if (stage == ANIM_KNOCK_OUT_STAGE)
        KnockOut();
    else if (stage == ANIM_SPAWN_STAGE && mStage != stage)
        Spawn();
    else if (stage == ANIM_IDLE_STAGE && mStage != stage && mStage != ANIM_VICTORY_STAGE)
        Idle();
    else if (stage == ANIM_ATTACK_STAGE && mCurrentPlayAttackTime <= 0 && !mCurrentPlaySkillTime)
        StartAttack();
    else if (stage == ANIM_SKILL_STAGE && !mCurrentPlaySkillTime)
        StartSkill();
    else if (stage == ANIM_VICTORY_STAGE && mStage != stage)
        Celebrate();
}

void HeroControl::ChangeStage(int stage) {
    // A revive that is cut short would never hear the tomb burst.
    if (mStage == ANIM_SPAWN_STAGE)
        mModel->SetActive(true);
    mStage = stage;
}

// The list must not be empty, since a name is taken in any case.
const std::string& HeroControl::Pick(const Names& names) {
    return names[GameplayConfig::EasyRandom(static_cast<int>(names.size()))];
}

void HeroControl::Spawn() {
    ChangeStage(ANIM_SPAWN_STAGE);
    TrackEntry& run = mModel->Play(Pick(mAinmNameSpawn));
    const float seconds = MathUtils::random(0.4f, 0.8f);
    // Fits the animation to the run: 1.2 seconds of animation over a run of 0.6 play at a scale of
    // 2, so both end together.
    run.timeScale = run.Duration() / seconds;
    mHpBar->SetActive(false);
    if (mHeroButton)
        mHeroButton->ShowAlive();
    // From() makes the given x the start, so the hero runs in from 9 units to the left and stops
    // where it stood. The stage is tested at the end because a knock-out may have come during the
    // run.
    Tweens::MoveX(Owner(), Position().x - RUN_IN_DISTANCE, seconds).From().OnComplete([this] {
        if (mStage == ANIM_SPAWN_STAGE)
            RequestIdle();
    });
}

void HeroControl::Idle() {
    ChangeStage(ANIM_IDLE_STAGE);
    mModel->Queue(Pick(mAinmNameIdle), true);
    mHpBar->SetActive(true);
}

void HeroControl::StartAttack() {
    // A victory may have caught the hero calling for help.
    BreakOffSkill();
    ChangeStage(ANIM_ATTACK_STAGE);
    mCurrentAnimAttackIndex = GameplayConfig::EasyRandom(static_cast<int>(mAinmNameAttack.size()));
    TrackEntry& swing = mModel->Play(mAinmNameAttack[mCurrentAnimAttackIndex]);
    swing.onComplete.Add(this, &HeroControl::RequestIdle);
    mCurrentTrackEntryAttack = &swing;

    mAttack->StartAtk();
    mCurrentPlayAttackTime = GetAtkSpeed();
    mAnimAttackDuration = swing.Duration();
    mAtkSpdFactor = MathUtils::random(0.8f, 1.2f);
}

void HeroControl::StartSkill() {
    ChangeStage(ANIM_SKILL_STAGE);
    mCurrentTrackEntrySkill = &mModel->Play(Pick(mAinmNameSkill));
    mCurrentTrackEntrySkill->onComplete.Add(this, [this] {
        EndSkill();
        RequestIdle();
    });

    // Holds off attacks and a second special move until EndSkill clears it.
    mCurrentPlaySkillTime = true;
    // Dropping the attack timer lets a blow follow as soon as the move is over.
    mCurrentPlayAttackTime = 0;
    mHpBar->SetActive(false);
    if (mTarget)
        mTarget->BeTargetFatality();
    GameplayController::Instance()->TurnOffHeroButtons();
    mSkill->SkillStart();
}

void HeroControl::EndSkill() {
    mCurrentPlaySkillTime = false;
    if (mTarget)
        mTarget->NotBeTargetFatality();
    GameplayController::Instance()->TurnOnHeroButtons();
    mSkill->SkillEnd();
}

// Undoes what the rest of an interrupted animation would have undone.
void HeroControl::BreakOffSkill() {
    // The zoom has to be undone first, because SlowOthersEnd clears the flag tested here.
    if (mSlowingOthers)
        mSkill->ZoomOut();
    SlowOthersEnd();
    if (mCurrentPlaySkillTime)
        EndSkill();
}

void HeroControl::Victory() {
    SetStage(ANIM_VICTORY_STAGE);
    AddHp(mHealPerStageRatio);
}

void HeroControl::Celebrate() {
    ChangeStage(ANIM_VICTORY_STAGE);
    // Whatever the hero is doing, a blow or a breath of its idle, is finished first.
    mModel->Queue(Pick(mAinmNameVictory));
    mModel->Queue(Pick(mAinmNameIdle), true);
}

void HeroControl::Leave() {
    SetStage(ANIM_LEAVE_STAGE);
    ShowChoiceOff();
}

void HeroControl::StartLeaving(bool onFoot) {
    ChangeStage(ANIM_LEAVE_STAGE);
    BreakOffSkill();
    if (onFoot)
        mModel->Play(Pick(mAinmNameSpawn));
    else if (mCurrentTrackEntrySkill)
        mModel->Clear();

    GameplayController& battle = *GameplayController::Instance();
    battle.TurnOnHeroButtons();
    mAttack->OffAttack();
    mSkill->OffSkill();
    RemoveBuffsNow();
    mCurrentPlayAttackTime = 0;
    mTutorialDue = false;

    // A run-in still under way would pull at the same x as the slide below, so it is ended first.
    Tweens::Kill(Owner());
    Tweens::MoveX(Owner(), Position().x - LEAVE_DISTANCE, LEAVE_SECONDS).OnComplete([this] { SetActive(false); });
    // The battle lets go of the hero at once, while the object slides on for half a second before
    // it turns itself off.
    battle.RemoveHero(*this);
}
