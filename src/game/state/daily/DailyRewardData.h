/*
 * Pairs one day's record with two saved flags, unlocked and claimed; a claim needs the first set
 * and the second clear, and sets the second.
 */
#pragma once

#include "game/state/base/Saved.h"
#include "game/state/daily/DailyRewardDefinition.h"
#include "game/state/rewards/RewardInfo.h"

#include <optional>

namespace Pellbolt {

// One day of the daily reward.
class DailyRewardData : public DataGroup {
public:
    // Copies the record, so each day can be changed without touching the table it came from.
    DailyRewardData(int id, const DailyRewardDefinition& definition) : DataGroup(id), mBaseData(definition) {}

    // Writable because a hero day gets its hero's id and rarity at run time.
    DailyRewardDefinition& baseData() { return mBaseData; }
    const DailyRewardDefinition& baseData() const { return mBaseData; }
    const Engine::Sprite* GetIcon() const;
    const Engine::Sprite* GetBigIcon() const;

    bool Unlocked() const { return mUnlocked->getValue(); }
    void SetUnlocked() { mUnlocked->setValue(true); }
    void SetLock() { mUnlocked->setValue(false); }
    bool Claimed() const { return mClaimed->getValue(); }
    void SetClaim(bool claimed) { mClaimed->setValue(claimed); }
    std::optional<RewardInfo> ClaimReward();

private:
    // The numbers tell the flags apart within the group, so they must stay distinct.
    BoolData* mUnlocked = addData(BoolData::create(0));
    BoolData* mClaimed = addData(BoolData::create(1));
    DailyRewardDefinition mBaseData;
};

} // namespace Pellbolt
