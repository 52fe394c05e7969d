/*
 * Keeps the progress of a slot machine game: which locks are open, whether the game is over, and
 * how many spins were made. A spin has two halves: createSpinResult draws a slot, and
 * acquireReward pays it afterwards. Values registered through addData belong to the group's data,
 * while the reward table, the slot positions and the current reward are plain members beside it.
 * Two timers run along: mCoolDownTask starts a new game through its callback, and mDelayFreeTask
 * holds back free spins.
 */
#pragma once

#include "game/state/base/Saved.h"
#include "game/state/luck/SpinWheelReward.h"

#include <optional>

namespace Pellbolt {

// The slot machine. A game runs until every lock is open or the head comes up; then the machine rests.
class SlotMachineGroup : public DataGroup {
public:
    static constexpr int DELAY_SECONDS = 1800;
    static constexpr int maxFreeSpin = 5;
    static constexpr int GoldCost = 15;
    static constexpr int NO_SLOT = -1;

    explicit SlotMachineGroup(int id);
    void postLoad() override;

    static bool IsUnlocked();
    const std::vector<SpinWheelReward>& Rewards() const { return mRewards; }

    // Draws the slot that a spin lands on; acquireReward pays it after the animation.
    int createSpinResult(bool watchAd);
    // A chest comes back unopened: acquireChestReward grants what is in it.
    std::optional<RewardInfo> acquireReward();
    std::vector<RewardInfo> acquireChestReward();
    RewardInfo claimReward(const RewardInfo& reward);

    bool isFirstSpin() const { return mTotalSpin->getValue() <= 0; }
    bool isHeadSlot(int slot) const;
    bool isLockSlot(int slot) const;
    bool isLockOpen(int slot) const { return mLocksOpened->containValue(slot); }
    int getTotalLocks() const { return static_cast<int>(mLockPositions.size()); }
    int getTotalLockOpened() const { return mLocksOpened->count(); }
    // The test for more than zero locks matters while mLockPositions is empty: without it, 0
    // opened of 0 locks would count as a full set.
    bool isCollectFullKeys() const { return getTotalLocks() > 0 && getTotalLockOpened() >= getTotalLocks(); }
    bool isGameOver() const { return mGameOver->getValue(); }
    std::int64_t getRemainSeconds() const { return mCoolDownTask->getRemainSeconds(); }

    // Looks at the game-over flag and the delay timer alone. The count of free spins used is not
    // consulted here.
    bool canUseFreeSpin() const { return !isGameOver() && !mDelayFreeTask->isRunning(); }
    std::int64_t getFreeSpinCooldown() const { return mDelayFreeTask->getRemainSeconds(); }
    int getMaxFreeSpin() const { return maxFreeSpin; }

    bool ShowPromptThisSession = false;

private:
    bool CanLandOn(int slot) const;
    int DrawSlot() const;
    void StartFreeSpinDelay();
    RewardInfo WinBigReward();
    void StartNewGame();

    // The numbers 0 to 7 given to create and MakeTimer must stay distinct within the group.
    ListIntegerData* mLocksOpened = addData(ListIntegerData::create(0, NO_SLOT));
    BoolData* mGameOver = addData(BoolData::create(1));
    IntegerData* mFreeSpinUsed = addData(IntegerData::create(2));
    IntegerData* mBigRewardCollectedCount = addData(IntegerData::create(3));
    IntegerData* mTotalSpin = addData(IntegerData::create(4));
    TimerTask* mCoolDownTask = addData(MakeTimer(5, [this] { StartNewGame(); }));
    TimerTask* mDelayFreeTask = addData(MakeTimer(6));
    IntegerData* mTotalSpinThisRound = addData(IntegerData::create(7));

    std::vector<SpinWheelReward> mRewards;
    std::vector<int> mHeadPosition;
    std::vector<int> mLockPositions;
    std::vector<int> mGearPosition;
    std::vector<int> mBoosterPosition;
    const SpinWheelReward* mCurrentReward = nullptr;
};

} // namespace Pellbolt
