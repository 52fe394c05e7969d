/*
 * Stamps the time when the player leaves and, on the next load, holds the counted clock at the
 * latest stamp found, so a device clock that was set back doesn't pull it behind that time.
 */
#include "game/state/clock/ClockData.h"

#include "core/hub/LmGame.h"
#include "core/time/TimeManager.h"
#include "game/state/events/PlayerLeavingEvent.h"

#include <algorithm>

using Lumafen::LmGame;

namespace Pellbolt {

ClockData::ClockData(int id, std::vector<const LongData*> olderStamps)
    : DataGroup(id), mOlderStamps(std::move(olderStamps)) {}

void ClockData::load() {
    DataGroup::load();
    std::int64_t latest = mLatestSeconds->getValue();
    for (const LongData* stamp : mOlderStamps)
        latest = std::max(latest, stamp->getValue());
    // Zero means that no stamp was ever set, so the clock is left as it is.
    if (latest > 0)
        LmGame::Instance().GetTimeManager().getCountedClock().HoldAtLeast(TimeOfSecondsSince2019(latest));
}

void ClockData::postLoad() {
    DataGroup::postLoad();
    LmGame::AddListener<PlayerLeavingEvent>(this, &ClockData::OnPlayerLeaving);
}

void ClockData::OnPlayerLeaving(const PlayerLeavingEvent& /*event*/) {
    mLatestSeconds->setValue(SecondsSince2019());
}

} // namespace Pellbolt
