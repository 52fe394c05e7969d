#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
class Skeleton;
struct SkeletonData;
} // namespace Engine

namespace Pellbolt {
struct EnemyDefinition;
}

class BloodEffect;
class EnemyAttack;
class EnemySkill;
class HeroControl;
class HpBar;
class ParticleMan;
class TextDamEffect;

// One enemy, chest or boss on the field. It is taken from a pool, placed and initialised, and then runs by itself until
// it dies or is told to leave. Its source files are in control/.
class EnemyControl : public Engine::Component {
public:
    using BigNumberAlpha = Lumafen::BigNumberAlpha;

    static constexpr int UNPLACED_STAGE = -1;
    static constexpr int ANIM_DIE_STAGE = 0;
    static constexpr int ANIM_SPAWN_STAGE = 1;
    static constexpr int ANIM_IDLE_STAGE = 2;
    static constexpr int ANIM_ATTACK_STAGE = 3;
    static constexpr int ANIM_LEAVE_STAGE = 4;
    static constexpr int ANIM_BE_HIT_STAGE = 5;
    static constexpr int ANIM_DIALOG_STAGE = 6;
    static constexpr int ANIM_WORLD_BOSS_SEMI_DIE = 7;
    static constexpr int ANIM_SKILL_STAGE = 8;

    // What all enemies have, around a body that many units tall. An enemy's template then gives it an attack.
    static EnemyControl& Build(Engine::Object& object, float height, bool isBoss, std::string soundDieName);
    void Arm(EnemyAttack& attack) { mAttack = &attack; }
    void ArmWorldBoss(EnemySkill& skill, ParticleMan& pigEffect);

    // A new life: the enemy comes in to where it stands now.
    void Init(const Pellbolt::EnemyDefinition& definition, bool isChest);

    // After Init.
    const Pellbolt::EnemyDefinition& Definition() const { return *mEnemyDefinition; }
    Engine::Skeleton& Model() const { return *mModel; }
    bool IsBoss() const { return mIsBoss; }
    bool IsChest() const { return mIsChest; }
    int EnemyId() const { return mEnemyId; }
    int SkinId() const { return mSkinId; }
    int Type() const { return mType; }
    void HideBody();

    // ---- Stages

    int STAGE() const { return mStage; }
    // A request, which the present stage may refuse.
    void SetStage(int stage);
    // Whether it is in the fight: not while it enters, speaks, staggers or leaves.
    bool IsAlive() const;
    void Leave() { SetStage(ANIM_LEAVE_STAGE); }

    // ---- Fighting

    HeroControl* Target() const { return mTarget; }
    void LastHitTarget() { mTarget = nullptr; }
    BigNumberAlpha Atk() const;
    // The seconds between attacks.
    float GetAtkSpeed() const;
    int Crit() const { return mCrit; }
    // From 1 to 5: which fifth of its hit points it is losing. The world boss grows fiercer with each.
    int waveWorldBoss() const;

    // ---- Damage. Each kind of hit tells whether it killed.

    const BigNumberAlpha& Hp() const { return mHp; }
    const BigNumberAlpha& MaxHp() const { return mMaxHp; }
    // Also puts the two hit effects, which may be null, somewhere on the body.
    bool BeHit(const BigNumberAlpha& damageOut, Engine::Object* fx, Engine::Object* model, bool isCrit, float critRatio,
               float atkBossRatio);
    bool BeFatality(const BigNumberAlpha& damageOut, float atkBossRatio, bool isHeadDrop, bool isHasBloodFromNeck,
                    bool isHasBloodFatality, const std::string& ainmNameDieFatality, bool isCrit, float critRatio);
    bool BePoision(const BigNumberAlpha& damageOut, float atkBossRatio, bool isHeadDrop, bool isHasBloodFromNeck,
                   bool isHasBloodFatality, const std::string& ainmNameDieFatality, bool isCrit, float critRatio);
    bool BeHitByTap(const BigNumberAlpha& damageOut);
    // While a special move is aimed at it, basic hits leave it its last hit point.
    void BeTargetFatality() { mIsTargetFatality = true; }
    void NotBeTargetFatality() { mIsTargetFatality = false; }

    // ---- Cash

    const BigNumberAlpha& CashReward() const { return mCashReward; }
    // Still counts right after the killing hit, since the cash is paid a frame later.
    void SetCashRatio(float ratio) { mCashRatio = ratio; }
    void ShowCashEffect();

    // ---- Curses. Each comes with the routine that will lift it, which the enemy stops if it goes first.

    bool InPig() const { return inPig; }
    void TurnPig(Engine::RoutineHandle routine, const BigNumberAlpha& pigAttack, float getMoreDamRatioInPig);
    void RemovePig();
    bool InBuffSlow() const { return inBuffSlow; }
    void BuffSlow(Engine::RoutineHandle routine, Engine::Action removal, float ratio);
    void RemoveBuffSlow();
    void RemoveBuffSlowNow();

private:
    using Names = std::vector<std::string>;

    // How far to the right an enemy comes from and leaves to.
    static constexpr float OFFSTAGE_DISTANCE = 7;

    // Where on a body something appears, and how widely it scatters.
    struct Spot {
        Engine::Vec3 position;
        float radiusX = 0;
        float radiusY = 0;
    };
    // What differs between an enemy's own body, the pig's and the chest's.
    struct Form {
        Names mAinmNameSpawn{"come_in_1"};
        Names mAinmNameAttack{"atk_1"};
        std::string mEventNameAttack = "attack";
        Engine::Vec3 mHpBarPos;
        Spot mBloodSmall;
        Spot mBloodCrit;
        Spot mTextDamEffect;
    };

    void OnFixedStep() override;
    void OnDisabled() override;
    void BuildDialog(float height);

    bool IsWorldBoss() const;
    bool IsGone() const { return mStage == ANIM_DIE_STAGE || mStage == ANIM_LEAVE_STAGE; }
    static const std::string& Pick(const Names& names);
    void ChangeStage(int stage);
    void RequestIdle() { SetStage(ANIM_IDLE_STAGE); }
    void Idle();
    void Flinch();
    void OnSemiDie();

    void OnSpawn();
    void Arrive();
    static Engine::Routine IELandingShake();
    void StartDialog();
    Engine::Routine IEDialog();
    void EndDialog();
    void DimScene();
    void LightScene();

    void OnDie();
    Engine::Routine IEDie(float duration);
    void OnLeave();
    void Disarm();

    void StepFight();
    void CheckTarget();
    void OnAtk();
    void OnSkill();
    void HandleAnimationStateEvent(const std::string& event);

    void SetHp(const BigNumberAlpha& hp);
    int HpFifths() const;
    BigNumberAlpha Amplify(BigNumberAlpha damage, float atkBossRatio) const;
    bool IsLethal(const BigNumberAlpha& damage) const;
    bool IsSparedByTutorial(const BigNumberAlpha& damage) const;
    using NumberStyle = void (TextDamEffect::*)(const BigNumberAlpha&);
    void ShowDamage(const BigNumberAlpha& damage, NumberStyle style);
    bool TakeSpecialHit(const BigNumberAlpha& damage, NumberStyle style, bool isHeadDrop, bool isHasBloodFromNeck,
                        const std::string& ainmNameDieFatality);
    bool DieIfSpent();
    void FlinchOnceIn(int hits);

    void Wear(Form form);
    Form SmallForm(std::string attack) const;
    void TakeBody(const Engine::SkeletonData* body, const char* skin);
    void TurnChest();
    void RemovePigModel();

    // The template.
    Names mAinmNameDie{"die_1", "die_2", "die_3"};
    Names mAinmNameIdle{"idle_1"};
    Names mAinmNameTaunt{"taunt_1"};
    Names mAinmNameLeave{"go_out_1"};
    Names mAinmNameBeHit{"get_hit_1", "get_hit_2"};
    std::string mEventNameSkill = "skill";
    std::string mEventNameBossTurnPigAttack = "piggy";
    std::string mSoundDieName;
    Form mStartForm;
    bool mIsBoss = false;
    int mEnemyId = 1;
    int mSkinId = 1;
    int mType = 1;
    Engine::Skeleton* mModel = nullptr;
    EnemyAttack* mAttack = nullptr;
    HpBar* mHpBar = nullptr;
    std::vector<BloodEffect*> mBloodSmallsPool;
    std::vector<BloodEffect*> mBloodCritsPool;
    std::vector<TextDamEffect*> mTextDamEffectsPool;
    std::vector<ParticleMan*> mCashEffectsPool;
    // Only bosses have any of these.
    EnemySkill* mSkill = nullptr;
    ParticleMan* mBossTurnPigEffect = nullptr;
    Engine::Object* mDialog = nullptr;
    Engine::Label* mTxtDialog = nullptr;

    // This life.
    const Pellbolt::EnemyDefinition* mEnemyDefinition = nullptr;
    bool mIsChest = false;
    Form mForm;
    int mStage = UNPLACED_STAGE;
    Engine::RoutineHandle mDialogRoutine;
    BigNumberAlpha mMaxHp;
    BigNumberAlpha mHp;
    float mHpShare = 0;
    BigNumberAlpha mAtk;
    float mAtkSpeed = 0;
    int mCrit = 0;
    BigNumberAlpha mCashReward;
    int mCountCashFX = 0;
    float mCashRatio = 1;

    // The fight.
    Engine::Handle<HeroControl> mTarget;
    float mFirstDelayAttackTime = 0;  // until the next search for a target
    float mCurrentPlayAttackTime = 0; // until the next attack may start
    float mAnimAttackDuration = 0;
    int mCurrentAnimAttackIndex = 0;
    float mSkillDuration = 0;        // until the next skill may start
    float mCurrentPlaySkillTime = 0; // until the present one is over

    // What special moves have done to it.
    bool mIsTargetFatality = false;
    std::string mAinmNameDieFatality;
    bool mIsHeadDrop = true;
    bool mIsHasBloodFromNeck = true;
    bool inPig = false;
    BigNumberAlpha mPigAttack;
    float mGetMoreDamRatioInPig = 0.5f;
    Engine::RoutineHandle mIERemoveSkillCoroutine;
    bool inBuffSlow = false;
    float mBuffSlowAddRatio = 0.5f;
    Engine::RoutineHandle mIERemoveBuffSlowCoroutine;
    Engine::Action mRemoveBuffSlowAction;
};
