#pragma once

#include "game/state/base/Saved.h"

namespace Pellbolt {

// The place in the save that is kept for earnings while away. Nothing pays them yet.
class EconomyGroup : public DataGroup {
public:
    using DataGroup::DataGroup;

private:
    LongData* mLastPlayUnixTime = addData(LongData::create(0));
    BoolData* mClaimedCash = addData(BoolData::create(1, true));
    BigNumberAlpha mCash;
};

} // namespace Pellbolt
