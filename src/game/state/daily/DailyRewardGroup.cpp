/*
 * Runs the daily cycle. ClaimReward pays out the day whose place equals the number of claims so
 * far, unlocks the next, starts the one-day timer and closes the day. When the timer ends, NewDay
 * opens the next day and, after a full cycle, begins a new round with fresh free heroes. Chest
 * rewards take a separate path, through the spin wheel's claim.
 */
#include "game/state/daily/DailyRewardGroup.h"

#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/heroes/HeroesGroup.h"
#include "game/state/luck/SpinWheelReward.h"

namespace Pellbolt {
namespace {

constexpr int CHEST_GOLD = 50;

int DrawHeroId(int rarity) {
    // The draw can find no hero of this rarity; 0 then stands for none.
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetRandomHeroUnlocked(rarity);
    return hero ? hero->getId() : 0;
}

} // namespace

DailyRewardGroup::DailyRewardGroup(int id) : DataGroup(id) {
    // For a fresh install; a stored save brings its own.
    DrawFreeHeroes();
    // Sorted by id through CompareTo. The group takes ownership of each day, so the pointers from
    // GetListDailyRewardData are only borrowed.
    for (const DailyRewardDefinition& day : Sorted(ReadUniqueTable<DailyRewardDefinition>("Data/DailyReward")))
        mDailyRewardGroup->addData(std::make_unique<DailyRewardData>(day.id, day));
}

void DailyRewardGroup::DrawFreeHeroes() {
    heroCommonForFree->setValue(DrawHeroId(IDs::HERO_RARITY_COMMON));
    heroRareForFree->setValue(DrawHeroId(IDs::HERO_RARITY_RARE));
}

std::vector<DailyRewardData*> DailyRewardGroup::GetListDailyRewardData() const {
    return mDailyRewardGroup->GetChildren<DailyRewardData>();
}

void DailyRewardGroup::UnlockReward(int require) {
    for (DailyRewardData* day : GetListDailyRewardData())
        if (day->baseData().require == require)
            day->SetUnlocked();
}

std::optional<RewardInfo> DailyRewardGroup::ClaimReward() {
    // Read before the count goes up, so it is the place from 0: the first claim pays place 0 and
    // unlocks place 1.
    const int today = CountClaim();
    if (ClaimedDaily() || today >= mDailyRewardGroup->size())
        return std::nullopt;
    std::optional<RewardInfo> granted;
    for (DailyRewardData* day : GetListDailyRewardData())
        if (day->baseData().require == today)
            granted = day->ClaimReward();
    UnlockReward(today + 1);
    CheckActiveCountDown(GameData::SECONDS_PER_DAY);
    AddCountClaim(1);
    SetClaimed(true);
    return granted;
}

void DailyRewardGroup::NewDay() {
    SetClaimed(false);
    // Seven claims make the count 7, so the next new day starts again from 0 and counts one
    // finished round.
    if (CountClaim() >= DAY_MAX) {
        DrawFreeHeroes();
        mCountClaim->setValue(0);
        mCountCompRound->addValue(1);
        for (DailyRewardData* day : GetListDailyRewardData()) {
            day->SetClaim(false);
            day->SetUnlocked();
        }
    }
    // Raised last, so listeners see the new day's state.
    onNewDay.Raise();
}

std::vector<RewardInfo> DailyRewardGroup::acquireChestReward() {
    std::vector<RewardInfo> rewards = DrawBigChest(CHEST_GOLD);
    // Taken by reference, so each drawn reward is replaced by what was really granted, and the
    // caller can show that.
    for (RewardInfo& reward : rewards)
        reward = claimReward(reward);
    return rewards;
}

RewardInfo DailyRewardGroup::claimReward(const RewardInfo& reward) {
    return ClaimSpinReward(reward);
}

} // namespace Pellbolt
