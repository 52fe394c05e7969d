#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

class HeroModel;

// Offers the hero who was freed on this floor: the first one for nothing, later ones for a video.
class RescuePopup : public PellboltBasePanel {
public:
    static RescuePopup& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(const RewardInfo& reward);
    // Declines.
    bool Back() override;

    void BtnClaim_Pressed();

private:
    void OnStart() override;
    void Rescue();

    HeroModel* anim = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Object* imgAds = nullptr;
    Utilities::JustButton* btnRescue = nullptr;
    Utilities::JustButton* btnNoThanks = nullptr;
    PayOnce<RewardInfo> rewardInfo;
};

} // namespace Pellbolt::UI
