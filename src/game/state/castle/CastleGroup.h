#pragma once

#include "game/state/castle/FloorData.h"

namespace Pellbolt {

// The castle's floors, and its mine, which fills with cash in three hours and can be emptied once an hour.
class CastleGroup : public DataGroup {
public:
    static constexpr int MINE_ID = 1;
    static constexpr int MIN_TIME_MINE = 3600;
    static constexpr int MAX_TIME_MINE = 10800;

    explicit CastleGroup(int id);

    std::vector<FloorData*> ListFloor() const;
    FloorData* GetMineFloor() const;

    // A new player's mine starts with an hour's worth.
    void StartFirstTimeMine();
    BigNumberAlpha GetCashMine() const;
    bool CanClaimMine() const { return canClaimMine->getValue(); }
    // Empties the mine. The caller has put GetCashMine into the wallet.
    void ClaimMine();
    std::string GetTimeRemain() const;
    std::string GetTimePlay() const;
    // Runs until the mine is full.
    const TimerTask& TimerMax() const { return *mineTimerMax; }

private:
    void SetCanClaimMine() { canClaimMine->setValue(true); }
    std::int64_t SecondsMined() const;

    DataGroup* dataFloor = addData(DataGroup::create(0));
    BoolData* canClaimMine = addData(BoolData::create(2, true));
    IntegerData* countClaim = addData(IntegerData::create(3));
    TimerTask* mineTimerMin = addData(MakeTimer(9, [this] { SetCanClaimMine(); }));
    TimerTask* mineTimerMax = addData(MakeTimer(10));
};

} // namespace Pellbolt
