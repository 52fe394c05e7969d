/*
 * Builds the floors from their table and runs the mine on two timers. mineTimerMax measures how
 * full the mine is, and mineTimerMin sets how soon it can be emptied again. Cash is not stored but
 * worked out from the time left whenever it is asked for.
 */
#include "game/state/castle/CastleGroup.h"

#include "core/time/TimeUtils.h"
#include "game/state/base/Tables.h"
#include "toolkit/text/TimeHelper.h"

namespace Pellbolt {

CastleGroup::CastleGroup(int id) : DataGroup(id) {
    for (const FloorDefinition& floor : ReadUniqueTable<FloorDefinition>("Data/Floor"))
        dataFloor->addData(std::make_unique<FloorData>(floor.id, floor));
}

std::vector<FloorData*> CastleGroup::ListFloor() const {
    return dataFloor->GetChildren<FloorData>();
}

// GetCashMine allows for null here and then counts no cash.
FloorData* CastleGroup::GetMineFloor() const {
    return dataFloor->getDataById<FloorData>(MINE_ID);
}

// Starting with 10800 - 3600 = 7200 seconds left makes SecondsMined give 3600 at once.
void CastleGroup::StartFirstTimeMine() {
    // A timer keeps its duration after it has run out, which tells a full mine from one that never started.
    if (countClaim->getValue() == 0 && mineTimerMax->getTaskDurationSeconds() == 0)
        mineTimerMax->start(MAX_TIME_MINE - MIN_TIME_MINE);
}

std::int64_t CastleGroup::SecondsMined() const {
    return MAX_TIME_MINE - mineTimerMax->getRemainSeconds();
}

// The product is taken before the division, so part minutes count: 90 seconds at 20 a minute give
// 1800 / 60 = 30.
BigNumberAlpha CastleGroup::GetCashMine() const {
    const FloorData* mine = GetMineFloor();
    const int cashPerMinute = mine ? mine->EffectValue() : 0;
    return BigNumberAlpha(static_cast<float>(SecondsMined() * cashPerMinute) / Lumafen::TimeUtils::SECONDS_PER_MINUTE);
}

void CastleGroup::ClaimMine() {
    if (!CanClaimMine())
        return;
    // Cleared before mineTimerMin starts, because that timer's listener sets it to true again.
    canClaimMine->setValue(false);
    mineTimerMin->start(MIN_TIME_MINE);
    mineTimerMax->start(MAX_TIME_MINE);
    countClaim->addValue(1);
}

std::string CastleGroup::GetTimeRemain() const {
    return FormatRemaining(*mineTimerMin);
}

std::string CastleGroup::GetTimePlay() const {
    return Utilities::TimeHelper::FormatHHMMss(static_cast<double>(SecondsMined()), true);
}

} // namespace Pellbolt
