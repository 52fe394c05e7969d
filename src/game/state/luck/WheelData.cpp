/*
 * Draws wheel rewards by weight, with a guaranteed hero after a run of spins without one, and
 * paces the free spins. SpinFree uses up the free spin, starts the wait and then goes through the
 * same Spin as any other. The wait ends in the timer's callback, or earlier through NewDay, and
 * both set the free flag again.
 */
#include "game/state/luck/WheelData.h"

#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {
namespace {

// After the first free spin, the second, and every later one.
const std::vector<int> COOLDOWN_SECONDS{900, 1800, 7200};

} // namespace

WheelData::WheelData(int id)
    : DataGroup(id), mWheelRewards(Sorted(ReadTable<WheelRewardDefinition>("Data/WheelRewards"))),
      mHeroRarityRatioDefinitions(Sorted(ReadTable<HeroRarityRatioDefinition>("Data/RatioUnlockCharacters"))) {}

void WheelData::Spin(int& rewardChoice, RewardInfo& rewardInfo) {
    const WheelRewardDefinition* slot = nullptr;
    // Six spins without a hero bring the counter to 6, so the seventh is forced. If several rows
    // hold a hero, the wheel stops at the last of them.
    if (mSpinCountNoHero->getValue() >= LIMIT_TO_UNLOCK_HERO) {
        for (const WheelRewardDefinition& each : mWheelRewards)
            if (each.GetReward().IsHero())
                slot = &each;
        rewardInfo = {IDs::REWARD_TYPE_UNLOCK_HERO, IDs::RANDOM_FROM_WHEEL, 1};
    } else {
        slot = LogicAPI::DrawRow(mWheelRewards, &WheelRewardDefinition::ratio);
        rewardInfo = slot ? slot->GetReward() : RewardInfo();
    }
    // The choice is the row's index in the sorted table. With no row found, the caller's
    // rewardChoice keeps its old value.
    if (slot)
        rewardChoice = static_cast<int>(slot - mWheelRewards.data());
    mSpinCountNoHero->setValue(rewardInfo.IsHero() ? 0 : mSpinCountNoHero->getValue() + 1);
}

void WheelData::SpinFree(int& rewardChoice, RewardInfo& rewardInfo) {
    mFreeSpin->setValue(false);
    // Read before the count goes up: the day's first free spin finds 0 and waits 900 seconds, the
    // second finds 1 and waits 1800.
    mTimer->start(ValueNear(COOLDOWN_SECONDS, mSpinCountPerDay->getValue()));
    mSpinCountPerDay->addValue(1);
    Spin(rewardChoice, rewardInfo);
}

std::string WheelData::GetTimeFree() const {
    return FormatRemaining(*mTimer);
}

void WheelData::NewDay() {
    mFreeSpin->setValue(true);
    mSpinCountPerDay->setValue(0);
}

} // namespace Pellbolt
