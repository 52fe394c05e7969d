#pragma once

#include "battle/heroes/control/HeroBuff.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Skeleton;
class TrackEntry;
} // namespace Engine

namespace Lumafen {
struct AttributeParse;
}

namespace Pellbolt {
class HeroData;
struct FatalityDefinition;
} // namespace Pellbolt

class EnemyControl;
class HeroAttack;
class HeroButton;
class HeroSkill;
class HeroTutorial;
class HpBar;
class ParticleMan;
class TextDamEffect;

// One hero on the field: its figure and tomb, its live stats and the stages it goes through. The same object serves
// the same hero each time it is placed. Its source files are in control/.
class HeroControl : public Engine::Component {
public:
    using BigNumberAlpha = Lumafen::BigNumberAlpha;

    static constexpr int UNPLACED_STAGE = -1;
    static constexpr int ANIM_KNOCK_OUT_STAGE = 0;
    static constexpr int ANIM_SPAWN_STAGE = 1;
    static constexpr int ANIM_IDLE_STAGE = 2;
    static constexpr int ANIM_ATTACK_STAGE = 3;
    static constexpr int ANIM_SKILL_STAGE = 4;
    static constexpr int ANIM_VICTORY_STAGE = 5;
    static constexpr int ANIM_LEAVE_STAGE = 6;
    static constexpr int ANIM_TUTORIAL_STAGE = 7;

    // The pace at which an animation seems normal while the hero slows the others down.
    static constexpr float SLOW_MOTION_CATCH_UP = 10;

    // What all heroes have, around that figure. A hero's template then gives it an attack and a special move.
    static HeroControl& Build(Engine::Object& object, std::string_view figure);
    void Arm(HeroAttack& attack, HeroSkill& skill);

    // The hero runs in to where it stands now, or lies there if its revive countdown is still running.
    void Init(Pellbolt::HeroData& heroData, ::HeroButton& heroButton);

    // Both are null before the first Init.
    Pellbolt::HeroData* HeroData() const { return mHeroData; }
    ::HeroButton* HeroButton() const;
    Engine::Skeleton& Model() const { return *mModel; }

    // ---- Stages

    int STAGE() const { return mStage; }
    // A request, which the present stage may refuse.
    void SetStage(int stage);
    bool IsAlive() const;
    bool IsDie() const { return mStage == ANIM_KNOCK_OUT_STAGE; }
    bool IsFatality() const { return mStage == ANIM_SKILL_STAGE; }
    void Retrieve();
    void RetrieveNow();
    void Victory();
    void Leave();
    void ShowTutFatality();
    void ShowTutorialAddHero();

    // ---- Fighting

    // What each fixed step does.
    void Step();
    void BtnSkill_Pressed();
    void CheckTarget();
    EnemyControl* Target() const { return mTarget; }
    // The seconds between attacks. The running attack timer follows every change of the answer.
    float GetAtkSpeed();
    // Credits a kill to this hero; the first form also forgets the target.
    void LastHitTarget();
    void LastHitTarget(EnemyControl& enemy) const;
    bool CashOnAtk() const;

    // ---- Stats

    // Without `refresh`, the damage taken so far remains.
    void LoadEquipment(bool refresh);
    void Reset() { LoadEquipment(true); }
    const BigNumberAlpha& Hp() const { return mHp; }
    const BigNumberAlpha& MaxHp() const { return mMaxHp; }
    // With buffs and the castle's bonus.
    BigNumberAlpha Atk() const;
    const Pellbolt::FatalityDefinition& Fatality() const { return *mFatality; }
    float AtkSpeedBase() const { return mAtkSpeed; }
    int Crit() const { return mCrit; }
    float CritRatio() const;
    float CashRatio() const { return mCashRatio; }
    int TimeBossBonus() const { return mTimeBossBonus; }
    float AtkBossRatio() const { return mAtkBossRatio; }
    float AoePercent() const { return mAoePercent; }
    float AoeCount() const { return mAoeCount; }
    float TapCashRatio() const { return mTapCashRatio; }

    // ---- Hit points

    // Whether the hit put the hero out.
    bool BeHit(const BigNumberAlpha& damageOut, bool isCrit);
    void AddHp(float ratio) { AddHpValue(mMaxHp * ratio); }
    void AddHpValue(const BigNumberAlpha& value);
    void HealPerAtk(float atkCount = 1) { AddHp(mHealPerAtkRatio / atkCount); }

    // ---- Buffs. One that is on is neither refreshed nor stacked.

    void BuffSpeed(Engine::RoutineHandle routine, Engine::Action removal, float speedRatio, float damRatio);
    void BuffAtk(Engine::RoutineHandle routine, Engine::Action removal, float atkRatio);
    void BuffEvasion(Engine::RoutineHandle routine, Engine::Action removal, float evasionRatio, float critRatio);
    void BuffBlockDam(Engine::RoutineHandle routine, Engine::Action removal, float blockRatio);
    void RemoveBuffSpeed() { inBuffSpeed.End(); }
    void RemoveBuffAtk() { inBuffAtk.End(); }
    void RemoveBuffEvasion() { inBuffEvasion.End(); }
    void RemoveBuffBlockDam() { inBuffBlockDam.End(); }
    void RemoveBuffSpeedNow() { inBuffSpeed.EndNow(); }
    void RemoveBuffAtkNow() { inBuffAtk.EndNow(); }
    void RemoveBuffEvasionNow() { inBuffEvasion.EndNow(); }
    void RemoveBuffBlockDamNow() { inBuffBlockDam.EndNow(); }

    // ---- Light and time

    // Raises the figure above a popup's dimming, and lowers it again.
    void ShowChoiceOn();
    void ShowChoiceOff();
    void TurnOffLight();
    void TurnOnLight();
    // Where the camera looks to show the hero and what is in front of it.
    Engine::Vec3 CloseUpPoint() const;
    // Slows the whole battle down, except for this hero's special move or call for help.
    void SlowOthersStart();
    void SlowOthersEnd();
    void IgnoreTimeScaleStart() { TimeScale(SLOW_MOTION_CATCH_UP); }
    void IgnoreTimeScaleEnd() { TimeScale(1); }
    void TimeScale(float scale);

private:
    using Names = std::vector<std::string>;

    static constexpr float REGEN_SECONDS = 5;

    void OnStart() override;
    void OnFixedStep() override { Step(); }

    void OnLevelUp();
    void OnEquipmentChanged();
    void RefreshSkeleton();
    void SetSortingOrder(int order);
    void HandleAnimationStateEvent(const std::string& event);
    void TombHandleAnimationStateEvent(const std::string& event);

    static const std::string& Pick(const Names& names);
    bool HasHp() const { return mHp.CompareTo(0.0f) > 0; }
    void ChangeStage(int stage);
    void Spawn();
    void Idle();
    void RequestIdle() { SetStage(ANIM_IDLE_STAGE); }
    void StartAttack();
    void StartSkill();
    void EndSkill();
    void BreakOffSkill();
    void Celebrate();
    void StartLeaving(bool onFoot);
    void StartTutorial();
    void EndTutorial();
    Engine::Routine IETutFatality();

    void KnockOut();
    void LieInTomb();
    void ShowKnockedOut();
    void DropTomb();
    void Revive();
    Engine::Routine IERetrieve();

    void StepCooldown();
    void StepReviveCountdown();
    void StepFight();
    void SeekTarget();
    void DelayAttack();
    ::HeroButton* OwnButton() const;

    void ApplyAttribute(const Lumafen::AttributeParse& attribute);
    void ShowDamage(const BigNumberAlpha& damage, bool isCrit);
    void RemoveBuffsNow();

    // The template.
    Names mAinmNameDie{"die_1"};
    Names mAinmNameSpawn{"spawn_1"};
    Names mAinmNameIdle{"idle_1"};
    Names mAinmNameAttack{"atk_1"};
    Names mAinmNameSkill{"skill_1"};
    Names mAinmNameVictory{"victory_1", "victory_2"};
    Names mAinmNameRevive{"revive_1"};
    Names mTombSkin{"grave_1", "grave_2", "grave_3"};
    std::string mEventNameAttack = "attack";
    std::string mEventNameSkill = "skill";
    std::string mEventNameFall = "fall_action";
    std::string mEventNameFallComplete = "fall_complete";
    std::string mEventNameExplode = "exp_action";
    std::string mSoundDieName;
    Engine::Skeleton* mModel = nullptr;
    Engine::Skeleton* mTomb = nullptr;
    HeroAttack* mAttack = nullptr;
    HeroSkill* mSkill = nullptr;
    HeroTutorial* mTutorial = nullptr; // may stay null
    HpBar* mHpBar = nullptr;
    std::vector<TextDamEffect*> mTextDamEffectsPool;
    ParticleMan* mBoostAtkSpeedEffect = nullptr;
    ParticleMan* mBoostDmgEffect = nullptr;
    ParticleMan* mTombExplodeEffect = nullptr;

    // The fight.
    Pellbolt::HeroData* mHeroData = nullptr;
    Engine::Handle<::HeroButton> mHeroButton;
    Engine::Handle<EnemyControl> mTarget;
    int mStage = UNPLACED_STAGE;
    float mFirstDelayAttackTime = 0; // until the next search for a target
    float mAnimAttackDuration = 0;
    float mLastPlayAttackTime = 0;    // the interval, as last computed
    float mCurrentPlayAttackTime = 0; // until the next attack may start
    float mAtkSpdFactor = 1;
    int mCurrentAnimAttackIndex = 0;
    bool mCurrentPlaySkillTime = false; // a special move plays, which it may still do in the victory stage
    Engine::Handle<Engine::TrackEntry> mCurrentTrackEntryAttack;
    Engine::Handle<Engine::TrackEntry> mCurrentTrackEntrySkill;
    float mRegenPer5sDuration = REGEN_SECONDS;
    bool mSlowingOthers = false;
    bool mTutorialDue = false; // once the special move is over

    // The stats.
    BigNumberAlpha mHp;
    BigNumberAlpha mMaxHp;
    BigNumberAlpha mAtk;
    const Pellbolt::FatalityDefinition* mFatality = nullptr;
    int mCrit = 0;
    float mCritRatio = 0;
    float mCashRatio = 0;
    int mTimeBossBonus = 0;
    float mAtkBossRatio = 0;
    float mAtkSpeed = 0;
    float mAtkSpeedRatio = 0;
    float mReviveTime = 0;
    float mAoePercent = 0;
    float mAoeCount = 0;
    float mRegenPer5sRatio = 0;
    float mHealPerStageRatio = 0;
    float mHealPerAtkRatio = 0;
    float mTapCashRatio = 0;
    float mCashOnAtkRatio = 0;

    // The buffs.
    HeroBuff inBuffSpeed;
    float mBuffSpeedAddRatio = 0.5f;
    float mBuffSpeedDamAddRatio = 0;
    HeroBuff inBuffAtk;
    float mBuffAtkAddRatio = 0.15f;
    HeroBuff inBuffEvasion;
    float mBuffEvasionAddRatio = 1;
    float mBuffEvasionCritAddRatio = 1;
    HeroBuff inBuffBlockDam;
    float mBuffBlockDamAddRatio = 0.5f;
};
