#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Skeleton;
}

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

class PrizeView;

// Breaks open the chicken's gift. A video triples cash, and is the price of anything else; the first gift needs none.
class ChickenRewardPopup : public PellboltBasePanel {
public:
    static ChickenRewardPopup& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(const RewardInfo& reward);

    // Takes cash as it is, and declines anything else.
    void BtnClaim_Pressed();
    void BtnClaimX_Pressed();

    // Runs after the next claim of the x-button.
    Engine::Action goOutnAnim;

private:
    void OnStart() override;
    void OnBoxEvent(const std::string& event);
    void ClaimX3();

    Engine::Skeleton* modelChest = nullptr;
    Engine::Object* body = nullptr;
    PrizeView* mPrize = nullptr;
    Utilities::SimpleTMPButton* btnClaim = nullptr;
    Utilities::SimpleTMPButton* btnClaimX = nullptr;
    Engine::Object* imgAds = nullptr;
    std::string eventNameShowOff = "explosion";

    PayOnce<RewardInfo> rewardInfo;
    std::string sType; // its kind, for analytics
};

} // namespace Pellbolt::UI
