#include "battle/effects/BloodEffect.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HpBar.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/floors/EnemyDefinition.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float WORLD_BOSS_PIG_ATK_SPEED = 7;

const SkeletonData* OtherBody(std::string_view name) {
    return AssetsCollection::instance().otherAnimations().GetAsset(name);
}

} // namespace

void EnemyControl::Wear(Form form) {
    mForm = std::move(form);
    mHpBar->Owner().SetLocalPosition(mForm.mHpBarPos);
    const auto spread = [](const std::vector<BloodEffect*>& pool, const Spot& spot) {
        for (BloodEffect* splat : pool) {
            splat->Owner().SetLocalPosition(spot.position);
            splat->mRadiusRandomX = spot.radiusX;
            splat->mRadiusRandomY = spot.radiusY;
        }
    };
    spread(mBloodSmallsPool, mForm.mBloodSmall);
    spread(mBloodCritsPool, mForm.mBloodCrit);
}

// The pig and the chest are of one size.
EnemyControl::Form EnemyControl::SmallForm(std::string attack) const {
    constexpr Spot MIDDLE{{0.05f, 0.53f, -0.1f}, 0.6f, 0.48f};
    Form form;
    form.mAinmNameAttack = {std::move(attack)};
    form.mHpBarPos = {mStartForm.mHpBarPos.x + MIDDLE.position.x, 1.7f, mStartForm.mHpBarPos.z};
    form.mBloodSmall = form.mBloodCrit = form.mTextDamEffect = MIDDLE;
    form.mTextDamEffect.position.z = -1;
    return form;
}

void EnemyControl::TakeBody(const SkeletonData* body, const char* skin) {
    mModel->SetData(body);
    mModel->SetSkin(skin);
}

void EnemyControl::TurnChest() {
    Form form = SmallForm("idle");
    form.mAinmNameSpawn = {"run"};
    Wear(std::move(form));
    TakeBody(OtherBody("E100_SkeletonData"), "1");
}

void EnemyControl::TurnPig(RoutineHandle routine, const BigNumberAlpha& pigAttack, float getMoreDamRatioInPig) {
    if (!IsAlive() || inPig)
        return;
    inPig = true;
    mIERemoveSkillCoroutine = routine;
    mPigAttack = pigAttack;
    mGetMoreDamRatioInPig = getMoreDamRatioInPig;
    if (IsWorldBoss()) {
        // Too great to change its shape, it is only made slow and silly.
        mForm.mAinmNameAttack = {"piggy"};
        mAtkSpeed = WORLD_BOSS_PIG_ATK_SPEED;
        mCurrentPlayAttackTime = 0;
        SetStage(ANIM_ATTACK_STAGE);
    } else {
        Wear(SmallForm("attackMelee"));
        TakeBody(OtherBody("E99_SkeletonData"), "default");
        RequestIdle();
    }
}

void EnemyControl::RemovePig() {
    if (!IsAlive() || !inPig)
        return;
    RemovePigModel();
    mCurrentPlayAttackTime = 0;
    SetStage(ANIM_ATTACK_STAGE);
}

// Back to the form that it came in, which for a chest is the chest.
void EnemyControl::RemovePigModel() {
    inPig = false;
    mIERemoveSkillCoroutine = {};
    if (mBossTurnPigEffect)
        mBossTurnPigEffect->Stop();
    if (mIsChest) {
        TurnChest();
        return;
    }
    Wear(mStartForm);
    if (IsWorldBoss()) {
        mAtkSpeed = mEnemyDefinition->atkSpeed;
        mCurrentPlayAttackTime = 0;
    }
    // The world boss never lost its body, and may be in the middle of a stagger.
    if (!IsWorldBoss() || !mModel->Data())
        TakeBody(mEnemyDefinition->GetSkeletonData(), "default");
}

void EnemyControl::BuffSlow(RoutineHandle routine, Action removal, float ratio) {
    if (!IsAlive() || inBuffSlow)
        return;
    inBuffSlow = true;
    mIERemoveBuffSlowCoroutine = routine;
    mRemoveBuffSlowAction = std::move(removal);
    mBuffSlowAddRatio = ratio;
    mModel->timeScale = 1 - mBuffSlowAddRatio;
}

// Also for an enemy that is out of the fight just then, or a staggering world boss would stay slow for good.
void EnemyControl::RemoveBuffSlow() {
    inBuffSlow = false;
    mIERemoveBuffSlowCoroutine = {};
    mRemoveBuffSlowAction = {};
    mModel->timeScale = 1;
}

void EnemyControl::RemoveBuffSlowNow() {
    mIERemoveBuffSlowCoroutine.Stop();
    const Action removal = std::move(mRemoveBuffSlowAction);
    RemoveBuffSlow();
    if (removal)
        removal();
}
