#pragma once

#include "game/state/base/Saved.h"
#include "game/state/castle/FloorDefinition.h"

namespace Pellbolt {

// One floor of the castle, which rises through its levels in timed steps.
class FloorData : public DataGroup {
public:
    FloorData(int id, FloorDefinition definition);

    const FloorDefinition& baseData() const { return mBaseData; }
    std::string Name() const;
    std::string Effect() const;
    // The strength of the effect at this level, and how it is written.
    int EffectValue() const;
    std::string Value() const;

    int LevelRequired() const { return mBaseData.unlock; }
    bool IsUnlocked() const;
    bool IsActive() const { return isActive->getValue(); }
    void OnActive() { isActive->setValue(true); }

    int Level() const { return level->getValue(); }
    int MaxLevel() const { return static_cast<int>(mBaseData.value.size()); }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    // Steps done in all, steps done in this level, and the steps this level takes.
    int TotalExp() const { return totalExp->getValue(); }
    int CurrentExp() const { return currentExp->getValue(); }
    int LevelExp() const;
    int Cost() const;
    int HighLight() const;

    // Starts a step. The caller has paid for it.
    void Upgrade();
    bool IsUpgrading() const { return timer->isRunning(); }
    std::string GetTime() const;
    float GetTimePercent() const;
    void Finish();
    void OnUpgrade();

private:
    int StepSeconds() const;

    IntegerData* level = addData(IntegerData::create(0, 1));
    IntegerData* totalExp = addData(IntegerData::create(1));
    IntegerData* currentExp = addData(IntegerData::create(2));
    BoolData* isActive = addData(BoolData::create(3));
    TimerTask* timer = addData(MakeTimer(4, [this] { OnUpgrade(); }));
    FloorDefinition mBaseData;
};

} // namespace Pellbolt
