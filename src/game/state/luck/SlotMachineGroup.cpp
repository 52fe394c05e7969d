/*
 * Runs a slot machine played in rounds: keys open locks, a head ends the round, and all keys win a
 * big prize. createSpinResult draws a slot and saves its effect, and acquireReward pays for it
 * afterwards, so the two are called in that order. Which slots may come up depends on the spins so
 * far, the floor and the gears left. StartNewGame clears the round, while the lifetime counters go
 * on.
 */
#include "game/state/luck/SlotMachineGroup.h"

#include "core/math/MathUtils.h"
#include "core/time/TimeUtils.h"
#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/heroes/HeroesGroup.h"

#include <utility>

namespace Pellbolt {
namespace {

const std::vector<int> FREE_DELAYS_MINUTES{30, 45, 60, 90, 120};
constexpr int SPINS_BEFORE_HEAD = 15;
constexpr int SPINS_BEFORE_LAST_KEY = 10;
constexpr int FLOOR_OF_LAST_KEY = 15;
constexpr int FIRST_SPIN_BOOSTER = 2;
constexpr int PRIZE_HERO = 7;
constexpr int CHEST_GOLD = 25;

} // namespace

// Slots are row numbers of the table. Opened locks are stored as these numbers, so moving rows
// changes what an old save means.
SlotMachineGroup::SlotMachineGroup(int id) : DataGroup(id), mRewards(ReadTable<SpinWheelReward>("Data/Roulette")) {
    for (int slot = 0; slot < std::ssize(mRewards); ++slot) {
        const SpinWheelReward& piece = mRewards[slot];
        if (piece.RewardType == IDs::REWARD_TYPE_UNLOCK_HOSTAGE)
            (ValueNear(piece.RewardIds, 0) == IDs::HOSTAGE_HEAD ? mHeadPosition : mLockPositions).push_back(slot);
        else if (piece.RewardType == IDs::REWARD_TYPE_PERK)
            mGearPosition.push_back(slot);
        else if (piece.RewardType == IDs::REWARD_TYPE_BOOSTERS)
            mBoosterPosition.push_back(slot);
    }
}

void SlotMachineGroup::postLoad() {
    DataGroup::postLoad();
    // The game was closed during the animation of a last spin.
    mCurrentReward = nullptr;
    // A finished round may still be owed its prize. A chest is opened here at once; a hero has
    // already been claimed inside acquireReward.
    if (const auto owed = acquireReward(); owed && owed->Type() == IDs::REWARD_TYPE_CHEST)
        acquireChestReward();
}

bool SlotMachineGroup::IsUnlocked() {
    return GameData::Instance()->EnemiesGroup().Floor() > 1;
}

bool SlotMachineGroup::isHeadSlot(int slot) const {
    return Contains(mHeadPosition, slot);
}

bool SlotMachineGroup::isLockSlot(int slot) const {
    return Contains(mLockPositions, slot);
}

// Says whether a slot may come up now. The first spin lands on boosters alone, and the head waits
// for 15 finished spins, so it can come on the 16th at the earliest.
bool SlotMachineGroup::CanLandOn(int slot) const {
    const int spins = mTotalSpinThisRound->getValue();
    if (isFirstSpin())
        return Contains(mBoosterPosition, slot);
    if (isHeadSlot(slot))
        return spins >= SPINS_BEFORE_HEAD;
    if (Contains(mGearPosition, slot))
        return GameData::Instance()->HeroesGroup().IsGearAvailable();
    if (!isLockSlot(slot))
        return true;
    // With 3 locks and 2 open, the third key needs floor 15 and 10 finished spins this round.
    // Earlier keys just need their lock to be closed.
    const bool isLastKey = getTotalLockOpened() >= getTotalLocks() - 1;
    const bool mayFinish =
        GameData::Instance()->EnemiesGroup().Floor() >= FLOOR_OF_LAST_KEY && spins >= SPINS_BEFORE_LAST_KEY;
    return !isLockOpen(slot) && (!isLastKey || mayFinish);
}

// Chances of 5, 0 and 3 give running sums 5, 5 and 8: a draw of 5 finds slot 0 and a draw of 6
// finds slot 2. A barred slot adds nothing to the sum, and drawing from 1 keeps it from being
// picked even in first place.
int SlotMachineGroup::DrawSlot() const {
    std::vector<int> runningSums;
    int total = 0;
    for (int slot = 0; slot < std::ssize(mRewards); ++slot)
        runningSums.push_back(total += CanLandOn(slot) ? std::max(mRewards[slot].Chance, 0) : 0);
    if (total == 0)
        return NO_SLOT;
    return static_cast<int>(std::ranges::lower_bound(runningSums, Lumafen::MathUtils::random(1, total)) -
                            runningSums.begin());
}

// The draw comes before the counters go up, since CanLandOn goes by finished spins. Keys and the
// head are saved at once, so closing the game during the animation does not undo them.
int SlotMachineGroup::createSpinResult(bool /*watchAd*/) {
    const int slot = DrawSlot();
    mCurrentReward = slot == NO_SLOT ? nullptr : &mRewards[slot];
    if (isHeadSlot(slot))
        mGameOver->setValue(true);
    else if (isLockSlot(slot))
        mLocksOpened->addValue(slot);
    mTotalSpin->addValue(1);
    mTotalSpinThisRound->addValue(1);
    StartFreeSpinDelay();
    save();
    return slot;
}

// A spin during a running delay neither restarts it nor moves on to the next step. With no free
// spin used yet the delay is 30 minutes, or 1800 seconds.
void SlotMachineGroup::StartFreeSpinDelay() {
    if (mDelayFreeTask->isRunning())
        return;
    const std::int64_t minutes = ValueNear(FREE_DELAYS_MINUTES, mFreeSpinUsed->getValue());
    mDelayFreeTask->start(minutes * Lumafen::TimeUtils::SECONDS_PER_MINUTE);
    mFreeSpinUsed->addValue(1);
}

std::optional<RewardInfo> SlotMachineGroup::acquireReward() {
    // Emptied as it is read, so a second call cannot pay the same piece again.
    const SpinWheelReward* piece = std::exchange(mCurrentReward, nullptr);
    if (!isGameOver() && !isCollectFullKeys()) {
        // A key or the head pays nothing by itself; it counts towards the end of the round.
        if (!piece || piece->RewardType == IDs::REWARD_TYPE_UNLOCK_HOSTAGE)
            return std::nullopt;
        return claimReward(piece->generateReward());
    }
    // A machine that rests has been paid for.
    if (mCoolDownTask->isRunning())
        return std::nullopt;
    mCoolDownTask->start(DELAY_SECONDS);
    return isGameOver() ? std::nullopt : std::optional(WinBigReward());
}

// The first big prize is a hero, claimed right here. Later ones just name a chest, whose contents
// are drawn and claimed by acquireChestReward.
RewardInfo SlotMachineGroup::WinBigReward() {
    mBigRewardCollectedCount->addValue(1);
    save();
    if (mBigRewardCollectedCount->getValue() == 1)
        return claimReward({IDs::REWARD_TYPE_UNLOCK_HERO, PRIZE_HERO, 1});
    return {IDs::REWARD_TYPE_CHEST, IDs::CHEST_TYPE_2, 1};
}

std::vector<RewardInfo> SlotMachineGroup::acquireChestReward() {
    std::vector<RewardInfo> rewards = DrawBigChest(CHEST_GOLD);
    for (RewardInfo& reward : rewards)
        reward = claimReward(reward);
    return rewards;
}

RewardInfo SlotMachineGroup::claimReward(const RewardInfo& reward) {
    // The spin was counted before its reward is claimed, so 1 means the very first one. Its
    // booster is swapped for a fixed kind and keeps its amount.
    if (reward.Type() == IDs::REWARD_TYPE_BOOSTERS && mTotalSpin->getValue() == 1)
        return ClaimSpinReward({reward.Type(), FIRST_SPIN_BOOSTER, reward.Value()});
    return ClaimSpinReward(reward);
}

// mTotalSpin and mBigRewardCollectedCount stay as they are, so a new round brings back neither the
// first spin's booster nor the hero prize.
void SlotMachineGroup::StartNewGame() {
    ShowPromptThisSession = false;
    mGameOver->setValue(false);
    mLocksOpened->clearValue();
    mTotalSpinThisRound->setValue(0);
    save();
}

} // namespace Pellbolt
