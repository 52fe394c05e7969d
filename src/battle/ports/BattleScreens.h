#pragma once

#include "game/ports/Port.h"

#include <string>

namespace Engine {
class Object;
}

namespace Pellbolt {
class HeroData;
class RewardInfo;
} // namespace Pellbolt

// What the battle and its heroes ask of the screen hub.
class BattleScreens : public Pellbolt::Port<BattleScreens> {
public:
    virtual bool IsHudOnTop() const { return true; }
    // May ask the player for a rating.
    virtual void CheckToShowPopup(int /*floor*/) {}

    // The end of a floor. Each leads to the victory popup, whose closing calls GameplayController::ResumeVictoryAnim.
    virtual void ShowVictoryPopup() {}
    virtual void ShowRewardsPopup(const Pellbolt::RewardInfo& /*reward*/, const std::string& /*header*/,
                                  bool /*isDailyReward*/) {}
    virtual void ShowRescuePopup(const Pellbolt::RewardInfo& /*reward*/) {}
    virtual void ShowMysteryPopup(const Pellbolt::RewardInfo& /*reward*/) {}

    // Both lead to GameplayController::PlayNormal.
    virtual void ShowVictoryWorldBossPopup() {}
    virtual void ShowLoseWorldBossPopup() {}

    virtual void ShowSecondChancePanel(Pellbolt::HeroData& /*hero*/) {}
    virtual void ShowHeroPanel(int /*heroId*/) {}
    virtual void ShowChickenRewardPopup(const Pellbolt::RewardInfo& /*reward*/) {}
    virtual void ShowPopupAskRdBooster() {}
    virtual void ShowPopupAskVideoTimeBoss() {}
    virtual void PlayPayByCashFX(Engine::Object& /*target*/) {}
};
