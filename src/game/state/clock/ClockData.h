#pragma once

#include "game/state/base/Saved.h"

namespace Pellbolt {

struct PlayerLeavingEvent;

// The latest universal time the game has seen, kept so that the time away is counted from it, and never twice.
class ClockData : public DataGroup {
public:
    // A save from before this value had none; the latest of those stamps stands in for it.
    ClockData(int id, std::vector<const LongData*> olderStamps);

    // Holds the counted clock at the saved time at least, before any group reads it.
    void load() override;
    void postLoad() override;

private:
    void OnPlayerLeaving(const PlayerLeavingEvent& /*event*/);

    // Seconds since the start of 2019, as the save's other stamps.
    LongData* mLatestSeconds = addData(LongData::create(0));
    std::vector<const LongData*> mOlderStamps;
};

} // namespace Pellbolt
