/*
 * Declares the saved state of the daily cycle and the calls that move it on. The claim count picks
 * the day, the claimed flag blocks a second claim, and the timer clears that flag through NewDay.
 */
#pragma once

#include "engine/base/Signal.h"
#include "game/state/daily/DailyRewardData.h"

namespace Pellbolt {

// A cycle of seven rewards, each claimable a full day after the one before. The cycle waits for the player.
class DailyRewardGroup : public DataGroup {
public:
    // Compared with the claim count, which runs from 0 to 7 before it restarts.
    static constexpr int DAY_MAX = 7;

    explicit DailyRewardGroup(int id);

    std::vector<DailyRewardData*> GetListDailyRewardData() const;
    void UnlockReward(int require);
    // Grants today's reward, unless that has been done.
    std::optional<RewardInfo> ClaimReward();

    int CountClaim() const { return mCountClaim->getValue(); }
    // Moves the count alone: it grants nothing and starts no timer, which ClaimReward does around
    // it.
    void AddCountClaim(int count) { mCountClaim->addValue(count); }
    bool ClaimedDaily() const { return mClaimedDaily->getValue(); }
    void SetClaimed(bool claimed) { mClaimedDaily->setValue(claimed); }
    int CountCompRound() const { return mCountCompRound->getValue(); }
    int HeroCommonForFree() const { return heroCommonForFree->getValue(); }
    int HeroRareForFree() const { return heroRareForFree->getValue(); }

    std::int64_t TimeCD() const { return mTimeCD->getRemainSeconds(); }
    void CheckActiveCountDown(std::int64_t seconds) { StartOrExtend(*mTimeCD, seconds); }
    void NewDay();

    std::vector<RewardInfo> acquireChestReward();
    RewardInfo claimReward(const RewardInfo& reward);

    // Carries no values; listeners read the group itself.
    Engine::Signal<> onNewDay;

private:
    void DrawFreeHeroes();

    // These initialisers run before the constructor's body, which already fills this group and the
    // two hero ids.
    DataGroup* mDailyRewardGroup = addData(DataGroup::create(0));
    IntegerData* mCountClaim = addData(IntegerData::create(1));
    BoolData* mClaimedDaily = addData(BoolData::create(2));
    IntegerData* mCountCompRound = addData(IntegerData::create(3));
    IntegerData* heroCommonForFree = addData(IntegerData::create(4));
    IntegerData* heroRareForFree = addData(IntegerData::create(5));
    // The callback holds this, so the group has to stay at one address while the timer lives.
    TimerTask* mTimeCD = addData(MakeTimer(100, [this] { NewDay(); }));
};

} // namespace Pellbolt
