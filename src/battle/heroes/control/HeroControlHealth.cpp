/*
 * Handles damage, healing and timed buffs. BeHit works out the damage, shows it, subtracts it and
 * passes a hero with nothing left on to the knock-out or, against the world boss, to a
 * replacement. The Buff methods store their ratios only when Begin accepts the buff, so a second
 * one of the same kind can't overwrite one still running.
 */
#include "battle/controller/GameplayController.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;

constexpr float ENEMY_CRIT_RATIO = 2;
constexpr Vec3 DAMAGE_NUMBER_OFFSET{0, 1.5f, -1};

// True only for the hit that takes the last hit points. Where the hero isn't alive or IsFatality
// holds, the hit is ignored and no number appears.
bool HeroControl::BeHit(const BigNumberAlpha& damageOut, bool isCrit) {
    if (!IsAlive() || IsFatality())
        return false;

    // Evasion softens the hit instead of making it miss, and adds up with the block: 0.5 and 0.3
    // leave 0.2, so a crit of 100 does 100 * 0.2 * 2 = 40. The floor of 0 keeps ratios above 1 in
    // total from turning damage into healing.
    const float spared = (inBuffEvasion ? mBuffEvasionAddRatio : 0) + (inBuffBlockDam ? mBuffBlockDamAddRatio : 0);
    const BigNumberAlpha damage = damageOut * (std::max(1 - spared, 0.0f) * (isCrit ? ENEMY_CRIT_RATIO : 1));
    ShowDamage(damage, isCrit);
    mHp.Subtract(damage);
    if (HasHp())
        return false;

    mHp.Clear();
    GameplayController& battle = *GameplayController::Instance();
    // A hero without a button is knocked out in the usual way even against the world boss.
    if (::HeroButton* button = mHeroButton; button && battle.inWorldBoss) {
        button->LeaveHero();
        battle.SpawnHeroInOrderForWorldBoss(*button);
    } else {
        SetStage(ANIM_KNOCK_OUT_STAGE);
    }
    return true;
}

void HeroControl::ShowDamage(const BigNumberAlpha& damage, bool isCrit) {
    TextDamEffect& number = Utilities::ComponentExtension::Obtain(mTextDamEffectsPool, Owner());
    if (isCrit)
        number.SetDamCritical(damage);
    else
        number.SetDam(damage);
    number.SetPosition(Position() + DAMAGE_NUMBER_OFFSET);
    number.SetActive(true);
}

void HeroControl::AddHpValue(const BigNumberAlpha& value) {
    // Healing past the maximum is cut back: 90 plus 20 with a maximum of 100 ends at 100.
    if (IsAlive() && mHp.Add(value).GreaterThan(mMaxHp))
        mHp = mMaxHp;
}

void HeroControl::BuffSpeed(RoutineHandle routine, Action removal, float speedRatio, float damRatio) {
    if (IsAlive() && inBuffSpeed.Begin(routine, std::move(removal))) {
        mBuffSpeedAddRatio = speedRatio;
        mBuffSpeedDamAddRatio = damRatio;
    }
}

void HeroControl::BuffAtk(RoutineHandle routine, Action removal, float atkRatio) {
    if (IsAlive() && inBuffAtk.Begin(routine, std::move(removal)))
        mBuffAtkAddRatio = atkRatio;
}

void HeroControl::BuffEvasion(RoutineHandle routine, Action removal, float evasionRatio, float critRatio) {
    if (IsAlive() && inBuffEvasion.Begin(routine, std::move(removal))) {
        mBuffEvasionAddRatio = evasionRatio;
        mBuffEvasionCritAddRatio = critRatio;
    }
}

void HeroControl::BuffBlockDam(RoutineHandle routine, Action removal, float blockRatio) {
    if (IsAlive() && inBuffBlockDam.Begin(routine, std::move(removal)))
        mBuffBlockDamAddRatio = blockRatio;
}

void HeroControl::RemoveBuffsNow() {
    RemoveBuffSpeedNow();
    RemoveBuffAtkNow();
    RemoveBuffEvasionNow();
    RemoveBuffBlockDamNow();
}
