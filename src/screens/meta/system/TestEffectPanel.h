#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt::UI {

// A developer's look at the effects that come with rewards.
class TestEffectPanel : public PellboltBasePanel {
public:
    static TestEffectPanel& Build(Engine::Object& object);

    // These close the panel and have the battle drop the reward.
    void BtnClaimCash_Pressed();
    void BtnClaimMiniCash_Pressed();
    void BtnClaimGold_Pressed();
    void BtnClaimBooster_Pressed();

    void BtnRewardCash_Pressed() { ShowOnly(mFX_Cash); }
    void BtnRewardGold_Pressed() { ShowOnly(mFX_Gold); }
    void BtnRewardBooster_Pressed() { ShowOnly(mFX_Booster); }

private:
    void OnStart() override { BtnRewardCash_Pressed(); }
    void ShowOnly(const Engine::Object* effect);

    Engine::Object* mFX_Cash = nullptr;
    Engine::Object* mFX_Gold = nullptr;
    Engine::Object* mFX_Booster = nullptr;
};

} // namespace Pellbolt::UI
