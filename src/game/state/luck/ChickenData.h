#pragma once

#include "game/state/base/Saved.h"
#include "game/state/luck/ChickenDefinition.h"

namespace Pellbolt {

// What the flying chicken carries.
class ChickenData : public DataGroup {
public:
    explicit ChickenData(int id) : DataGroup(id) { Init(); }

    const ChickenDefinition& baseData() const { return mBaseData; }
    // Always the first reward, until the player has met a chicken and learnt what it is for.
    const ChickenRewardDefinition& GetChickenRewards() const;

    bool UnlockedFirstChicken() const { return mUnlockedFirstChicken->getValue(); }
    void UnlockFirstChicken() { mUnlockedFirstChicken->setValue(true); }
    int CountClaim() const { return mCountClaim->getValue(); }
    void AddCountClaim(int count) { mCountClaim->addValue(count); }

private:
    void Init();

    IntegerData* mCountClaim = addData(IntegerData::create(0));
    BoolData* mUnlockedFirstChicken = addData(BoolData::create(1));
    ChickenDefinition mBaseData;
};

} // namespace Pellbolt
