/*
 * Decides in each fixed step what a living enemy does next, and works out how hard and how often
 * it strikes. The timers run down here, and when they allow it the step asks for an attack or a
 * skill through SetStage. Those stages start an animation and reset the timers, but the blow
 * itself lands when the animation sends its event.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/attacks/EnemyAttack.h"
#include "battle/enemies/attacks/EnemySkill.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HpBar.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/floors/EnemyDefinition.h"
#include "game/state/rewards/LogicAPI.h"

using namespace Engine;
using namespace Pellbolt;
using GameplayConfig::EasyRandom;

namespace {

constexpr int HP_BANDS = 5;
constexpr float HP_BAND_SHARE = 0.2f;
// Of the attack interval.
constexpr float LONGEST_SEARCH_DELAY = 0.5f;
// Of the skill's animation.
constexpr float SKILL_RECOVERY = 1.1f;

void CountDown(float& seconds) {
    seconds = std::max(0.0f, seconds - Time::Delta());
}

} // namespace

void EnemyControl::OnFixedStep() {
    if (IsAlive())
        StepFight();
    mHpBar->ShowHp(mHpShare);
}

void EnemyControl::StepFight() {
    // A skill that is due blocks new attacks, so the running interval ends and the skill gets its
    // turn.
    if (IsWorldBoss() && mSkillDuration <= 0) {
        SetStage(ANIM_SKILL_STAGE);
    } else if (mFirstDelayAttackTime <= 0 && mCurrentPlayAttackTime <= 0) {
        CheckTarget();
        // Without a target, or during a lesson, the next look comes after a random wait of up to
        // half the interval, which reuses the timer of the first delay.
        if (mTarget && !GameplayConfig::isPlayingTutorial())
            SetStage(ANIM_ATTACK_STAGE);
        else
            mFirstDelayAttackTime = EasyRandom(0.0f, GetAtkSpeed() * LONGEST_SEARCH_DELAY);
    }
    CountDown(mFirstDelayAttackTime);
    CountDown(mCurrentPlayAttackTime);
    if (IsWorldBoss()) {
        CountDown(mCurrentPlaySkillTime);
        CountDown(mSkillDuration);
    }
}

void EnemyControl::CheckTarget() {
    // May come back empty, so callers test the target before they use it.
    mTarget = GameplayController::Instance()->GetRandomHeroCanBeHit();
}

// Five only at full health.
int EnemyControl::HpFifths() const {
    return static_cast<int>(mHpShare / HP_BAND_SHARE);
}

int EnemyControl::waveWorldBoss() const {
    // Waves rise as health falls: full health and 0.9 both give 1, 0.5 gives 3 and 0.1 gives 5.
    return std::max(1, HP_BANDS - HpFifths());
}

EnemyControl::BigNumberAlpha EnemyControl::Atk() const {
    // The pig's attack replaces the usual one entirely, for a world boss too, whatever its wave.
    if (inPig)
        return mPigAttack;
    return IsWorldBoss() ? LogicAPI::GetWorldBossAtk(waveWorldBoss(), mAtk) : mAtk;
}

float EnemyControl::GetAtkSpeed() const {
    return IsWorldBoss() ? LogicAPI::GetWorldBossAtkSpeed(waveWorldBoss(), mAtkSpeed) : mAtkSpeed;
}

void EnemyControl::OnAtk() {
    mCurrentAnimAttackIndex = EasyRandom(static_cast<int>(mForm.mAinmNameAttack.size()));
    TrackEntry& entry = mModel->Play(mForm.mAinmNameAttack[mCurrentAnimAttackIndex]);
    entry.onComplete.Add(this, &EnemyControl::RequestIdle);
    mAttack->OnAttack();
    mCurrentPlayAttackTime = GetAtkSpeed();
    mAnimAttackDuration = entry.Duration();
    // An attack must fit into its interval, so an animation of 1.5 seconds with an interval of 1
    // plays at 1.5 times its speed.
    if (mCurrentPlayAttackTime < mAnimAttackDuration)
        entry.timeScale = mAnimAttackDuration / mCurrentPlayAttackTime;
}

void EnemyControl::OnSkill() {
    TrackEntry& entry = mModel->Play("skill");
    entry.onComplete.Add(this, &EnemyControl::RequestIdle);
    // Holds attacks back a little longer than the skill lasts: 2.2 seconds for an animation of 2.
    mCurrentPlaySkillTime = entry.Duration() * SKILL_RECOVERY;
    // Restarts the wait for the next skill; left at zero, it would make the next step ask for the
    // skill again.
    mSkillDuration = LogicAPI::GetWorldBossSkillDuration(waveWorldBoss(), mEnemyDefinition->skillDuration);
    if (mSkill)
        mSkill->SkillStart();
}

void EnemyControl::HandleAnimationStateEvent(const std::string& event) {
    // The index chosen in OnAtk goes along, so that the attack can match the animation being
    // played.
    if (event == mForm.mEventNameAttack)
        mAttack->Attack(mCurrentAnimAttackIndex);
    else if (event == mEventNameSkill && mSkill)
        mSkill->Skill();
    else if (event == mEventNameBossTurnPigAttack && mBossTurnPigEffect)
        mBossTurnPigEffect->PlayAt(mBossTurnPigEffect->Position());
}
