/*
 * Carries out the changes to one hero: unlocking, levels, ranks, evolution and the two countdowns.
 * Each change checks its condition first, then takes payment where there is one, then stores the
 * new values, and raises its signal or event last, so that listeners see the finished state.
 * Prices and strength come from LogicAPI, fed with the hero's definition and saved progress.
 */
#include "game/state/heroes/HeroData.h"

#include "core/hub/LmGame.h"
#include "engine/base/Shared.h"
#include "game/state/GameData.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"
#include "game/state/heroes/HeroesGroup.h"
#include "game/state/rewards/LogicAPI.h"
#include "game/state/wallet/CurrenciesGroup.h"

using Lumafen::LmGame;

namespace Pellbolt {
namespace {

struct LastRankUp {
    int level = 1;
};

void CountDown(FloatData& countdown, float seconds) {
    // Stops at zero: 0.5 seconds left less 0.7 gives 0, not -0.2.
    countdown.setValue(std::max(countdown.getValue() - seconds, 0.0f));
}

} // namespace

HeroData::HeroData(int id, HeroDefinition definition, const std::vector<PerkDefinition>& gearTable)
    : DataGroup(id), mBaseData(std::move(definition)) {
    // The definition has been moved from by now, so anything run from here must read mBaseData.
    InitGears(gearTable);
}

void HeroData::postLoad() {
    // The saved values come first; weapons, perks and gear are then built upon them.
    DataGroup::postLoad();
    LoadWeapons();
    LoadPerks();
    WearFirstGear();
}

void HeroData::Unlock() {
    if (Unlocked())
        return;
    mUnlocked->setValue(true);
    int highestEvolve = 0;
    // A new hero starts with the highest evolution reached by any hero as a bonus: with others at
    // 2 and 5 it gets 5. The bonus is fixed at this moment and does not follow later evolutions.
    for (const HeroData* hero : GameData::Instance()->HeroesGroup().GetHeroesData())
        highestEvolve = std::max(highestEvolve, hero->Evolve());
    mEvolveBonus->setValue(highestEvolve);
    LmGame::RaiseEvent(HeroUnlockEvent(this));
}

void HeroData::SetPreUnlockOn() {
    if (PreUnlock())
        return;
    mPreUnlock->setValue(true);
    LmGame::RaiseEvent(HeroPreUnlockOnEvent(this));
}

void HeroData::SetPreUnlockOff() {
    if (!PreUnlock())
        return;
    mPreUnlock->setValue(false);
    LmGame::RaiseEvent(HeroPreUnlockOffEvent(this));
}

int HeroData::GetLevelMax() const {
    return LogicAPI::GetHeroLevelMax(Rank());
}

BigNumberAlpha HeroData::GetCostUpgrade() const {
    return LogicAPI::CalcRequiredCashForHeroLevelUp(mBaseData.rarity, Level(), Rank());
}

bool HeroData::UpgradeActive() {
    // The order matters: a hero at its maximum is turned away before any cash is paid, and the
    // level rises only after the payment succeeds.
    return !IsMaxLevel() && GameData::Instance()->CurrenciesGroup().PayCash(GetCostUpgrade()) && LevelUp();
}

bool HeroData::LevelUp() {
    if (IsMaxLevel())
        return false;
    mLevel->addValue(1);
    onLevelUp.Raise();
    return true;
}

bool HeroData::RankUpActive(bool force) {
    if (!IsMaxLevel() && !force)
        return false;
    // Must be read before the level is reset, or it would always be 1.
    lastLevelOfHeroUnlocked() = Level();
    mLevel->setValue(1);
    mRank->addValue(1);
    onLevelUp.Raise();
    return true;
}

int& HeroData::lastLevelOfHeroUnlocked() {
    return Engine::Shared<LastRankUp>().level;
}

bool HeroData::CheckCanEvolve() const {
    return Level() >= LogicAPI::LEVEL_CAN_EVOLVE(Evolve());
}

BigNumberAlpha HeroData::GetCostEvolve() const {
    return LogicAPI::CalcRequiredGoldForHeroEvolve(Level(), Rank());
}

bool HeroData::EvolveActive(bool isAds) {
    if (!CheckCanEvolve())
        return false;
    const BigNumberAlpha price = LogicAPI::CalcRequiredGoldForHeroEvolve(Level() + 1, EvolveSum());
    // With isAds the payment is skipped altogether, but the level condition above still holds.
    if (!isAds && !GameData::Instance()->CurrenciesGroup().Pay(IDs::CURRENCY_GOLD, price))
        return false;
    EvolveHero();
    return true;
}

void HeroData::EvolveHero() {
    mEvolve->addValue(1);
    mLevel->setValue(1);
    // Evolve() is already the new count, so the first evolution unlocks the weapon at position 1.
    // Once the list runs out, the hero keeps the weapon it has.
    if (Evolve() < std::ssize(mWeaponsData)) {
        InfoWeapon& weapon = mWeaponsData[Evolve()];
        weapon.Unlock();
        UseWeapon(weapon.id);
    }
    onEvolve.Raise();
}

int HeroData::GetStarRace() const {
    // Stars run from 1 to STAR_HERO_MAX and then start over, while GetIndexEvole counts the
    // rounds. If the maximum were 5, an evolution of 7 would give star 3 of round 2.
    return Evolve() % Constants::STAR_HERO_MAX + 1;
}

int HeroData::GetIndexEvole() const {
    return Evolve() / Constants::STAR_HERO_MAX + 1;
}

BigNumberAlpha HeroData::GetHp(int level) const {
    return LogicAPI::GetHeroHp(mBaseData.hp, level, Rank());
}

BigNumberAlpha HeroData::GetAtk(int level) const {
    return LogicAPI::GetHeroAtk(mBaseData.atk, level, Rank());
}

BigNumberAlpha HeroData::GetHpMore(int /*level*/, int evolveNew) const {
    return LogicAPI::CalcHeroHPEvolve(mBaseData.hp, evolveNew);
}

BigNumberAlpha HeroData::GetAtkMore(int /*level*/, int evolveNew) const {
    return LogicAPI::CalcHeroAtkEvolve(mBaseData.atk, evolveNew);
}

const std::vector<const FatalityDefinition*>& HeroData::GetFatalitys() const {
    // Looked up on first use and then kept. Ids without a definition are left out, so the list can
    // be shorter than arrIdFatalitys.
    if (mFatalityDefinitions.empty())
        for (const int id : mBaseData.arrIdFatalitys)
            if (const FatalityDefinition* move = GameData::Instance()->HeroesGroup().GetFatality(id))
                mFatalityDefinitions.push_back(move);
    return mFatalityDefinitions;
}

void HeroData::ReduceCurrentRetrieveTime(float seconds) {
    CountDown(*mCurrentRetrieveTime, seconds);
}

void HeroData::ReduceCurrentCooldownSkillTime(float seconds) {
    CountDown(*mCurrentCooldownSkillTime, seconds);
}

} // namespace Pellbolt
