#pragma once

#include "game/state/base/Saved.h"
#include "game/state/heroes/HeroRarityRatioDefinition.h"
#include "game/state/luck/WheelRewardDefinition.h"

namespace Pellbolt {

// The lucky wheel. A spin only draws: the screen grants the reward once the wheel has stopped.
class WheelData : public DataGroup {
public:
    // Spins without a hero before one is certain.
    static constexpr int LIMIT_TO_UNLOCK_HERO = 6;

    explicit WheelData(int id);

    const std::vector<WheelRewardDefinition>& WheelRewards() const { return mWheelRewards; }
    void Spin(int& rewardChoice, RewardInfo& rewardInfo);
    int RandomRarity() const { return DrawRarity(mHeroRarityRatioDefinitions); }

    bool FreeSpin() const { return mFreeSpin->getValue(); }
    void SpinFree(int& rewardChoice, RewardInfo& rewardInfo);
    std::string GetTimeFree() const;
    void NewDay();

private:
    void GetFreeSpin() { mFreeSpin->setValue(true); }

    IntegerData* mSpinCountPerDay = addData(IntegerData::create(1));
    TimerTask* mTimer = addData(MakeTimer(2, [this] { GetFreeSpin(); }));
    BoolData* mFreeSpin = addData(BoolData::create(3, true));
    IntegerData* mSpinCountNoHero = addData(IntegerData::create(4));

    std::vector<WheelRewardDefinition> mWheelRewards;
    std::vector<HeroRarityRatioDefinition> mHeroRarityRatioDefinitions;
};

} // namespace Pellbolt
