/*
 * Works out a hero's battle numbers from its data and the gear in use. LoadEquipment sets the
 * values back to their base before it adds the gear's attributes, so it can run after each change
 * without counting anything twice. Atk and CritRatio add running buffs at the time of the call,
 * and Atk the castle's floors as well, so these need no reload.
 */
#include "battle/heroes/HeroControl.h"
#include "core/math/MathUtils.h"
#include "game/state/GameState.h"

using namespace Lumafen;
using namespace Pellbolt;

constexpr float PERCENT = 100;
constexpr float BASE_CRIT_RATIO = 2;
constexpr float BASE_HEAL_PER_STAGE = 0.05f;
constexpr std::string_view CASTLE_ATTACK_EFFECT = "UNIT ATTACK";

void HeroControl::LoadEquipment(bool refresh) {
    // Kept so that a living hero gains or loses the difference: 60 of 100 becomes 110 of 150,
    // while 10 of 100 with a new maximum of 50 would give -40 and is held at 1.
    const BigNumberAlpha oldMaxHp = mMaxHp;
    mMaxHp = mHeroData->GetHp();
    mAtk = mHeroData->GetAtk();
    // The data must list at least one, as at(0) throws on an empty list.
    mFatality = mHeroData->GetFatalitys().at(0);
    mCrit = mHeroData->GetCrit();
    mCritRatio = BASE_CRIT_RATIO;
    mCashRatio = 1;
    mTimeBossBonus = 0;
    mAtkBossRatio = 1;
    mAtkSpeed = mHeroData->GetAtkSpeed();
    mAtkSpeedRatio = 1;
    mReviveTime = mHeroData->GetReviveTime();
    mAoePercent = mHeroData->GetAoePercent();
    mAoeCount = mHeroData->GetAoeCount();
    mRegenPer5sRatio = 0;
    mHealPerStageRatio = BASE_HEAL_PER_STAGE;
    mHealPerAtkRatio = 0;
    mTapCashRatio = 0;
    mCashOnAtkRatio = 0;

    if (const GearData* gear = mHeroData->GetGearUse())
        for (const AttributeParse& attribute : gear->baseData().Attributes)
            ApplyAttribute(attribute);

    // New equipment neither raises the fallen nor fells the living.
    if (refresh)
        mHp = mMaxHp;
    else if (HasHp())
        mHp = BigNumberAlpha::Max(mHp + mMaxHp - oldMaxHp, BigNumberAlpha::One());
}

void HeroControl::ApplyAttribute(const AttributeParse& attribute) {
    const float share = attribute.value / PERCENT;
    // clang-format off
    switch (attribute.id) {
    case IDs::ATT_PERCENT_CRIT_CHANCE: mCrit += static_cast<int>(attribute.value); break;
    // The bonus is taken from the hero's data and not from the raised value, so 10 and 20 percent
    // on 100 make 130, not 132.
    case IDs::ATT_BONUS_PERCENT_ATK:   mAtk.Add(mHeroData->GetAtk() * share); break;
    case IDs::ATT_PERCENT_HP:          mMaxHp.Add(mHeroData->GetHp() * share); break;
    case IDs::ATT_PERCENT_CRIT_DAMAGE: mCritRatio += share; break;
    case IDs::ATT_PERCENT_CASH_BONUS:  mCashRatio += share; break;
    case IDs::ATT_BOSS_TIME:           mTimeBossBonus += static_cast<int>(attribute.value); break;
    case IDs::ATT_PERCENT_BOSS_DAMAGE: mAtkBossRatio += share; break;
    // Speed bonuses multiply where the others add up: two of 10 percent make 1.21.
    case IDs::ATT_PERCENT_ATK_SPD:     mAtkSpeedRatio *= 1 + share; break;
    case IDs::ATT_PERCENT_REGEN:       mRegenPer5sRatio += share; break;
    case IDs::ATT_HEAL_PER_STAGE:      mHealPerStageRatio += share; break;
    case IDs::ATT_HEAL_EACH_ATTACK:    mHealPerAtkRatio += share; break;
    // Taken from the full time as well: 20 and 30 percent off 60 leave 30.
    case IDs::ATT_QUICK_REVIVE:        mReviveTime -= mHeroData->GetReviveTime() * share; break;
    case IDs::ATT_TAP_CASH_CHANCE:     mTapCashRatio += share; break;
    case IDs::ATT_CASH_ON_ATTACK:      mCashOnAtkRatio += share; break;
    default: break;
    }
    // clang-format on
}

BigNumberAlpha HeroControl::Atk() const {
    BigNumberAlpha atk = mAtk;
    if (inBuffSpeed)
        atk.Add(mAtk * mBuffSpeedDamAddRatio);
    // Both buffs build on the stored attack, so ratios of 0.5 and 0.2 give 1.7 times the attack,
    // not 1.8.
    if (inBuffAtk)
        atk.Add(mAtk * mBuffAtkAddRatio);

    // The castle's first floor is the mine.
    const std::vector<FloorData*> floors = GameData::Instance()->CastleGroup().ListFloor();
    for (std::size_t i = 1; i < floors.size(); ++i) {
        // Matching floors multiply: values of 10 and 20 turn 100 into 110 and then 132. Levels
        // count from 1, hence the -1, so an active floor needs a level of at least 1 and a value
        // for it.
        const FloorDefinition& floor = floors[i]->baseData();
        if (floors[i]->IsActive() && floor.nameEffect == CASTLE_ATTACK_EFFECT)
            atk = atk * (static_cast<float>(floor.value.at(floors[i]->Level() - 1)) + PERCENT) / PERCENT;
    }
    return atk;
}

float HeroControl::CritRatio() const {
    return mCritRatio + (inBuffEvasion ? mBuffEvasionCritAddRatio : 0);
}

// More than a query: each call rolls anew, and a success also pays out cash. With a ratio of 0.2,
// rolls below 0.2 succeed.
bool HeroControl::CashOnAtk() const {
    if (MathUtils::random(0.0f, 1.0f) >= mCashOnAtkRatio)
        return false;
    GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, LogicAPI::GetOnlineCashPerSecond());
    return true;
}
