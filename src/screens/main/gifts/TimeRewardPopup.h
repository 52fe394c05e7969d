#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt::UI {

// Shows the castle's mine filling up, and pays what is in it: three times over for a video.
class TimeRewardPopup : public PellboltBasePanel {
public:
    static TimeRewardPopup& Build(Engine::Object& object);

    void Init() override;

    void BtnClaim_Pressed();
    void BtnClaimX_Pressed();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowCash();
    void ShowClaimable(bool claimable);
    void ClaimX3();

    Engine::Label* txtCashPerMin = nullptr;
    Engine::Label* txtCurrentCash = nullptr;
    Engine::Label* txtTotalTime = nullptr;
    Utilities::JustButton* btnClaim = nullptr;
    Engine::Label* txtClaim = nullptr;
    Engine::Skeleton* modelBtnClaim = nullptr;
    Utilities::JustButton* btnClaimX = nullptr;

    bool lastCanClaim = false;
};

} // namespace Pellbolt::UI
