#pragma once

#include "screens/main/gifts/ButtonDelay.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Lumafen {
class BigNumberAlpha;
}

namespace Pellbolt::UI {

// Presents an income in a briefcase. It only shows: whoever opens it grants the cash.
class EconomyPanel : public PellboltBasePanel {
public:
    static EconomyPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(const Lumafen::BigNumberAlpha& pCash);

    void BtnClaim_Pressed() { Leave(false); }
    void BtnClaimXn_Pressed();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Leave(bool bigBurst);

    Engine::Skeleton* mBriefcaseAnimation = nullptr;
    Engine::Label* mTxtClaimCash = nullptr;
    Utilities::JustButton* mBtnClaim = nullptr;
    Utilities::JustButton* mBtnClaimXn = nullptr;
    ButtonDelay mDelay;
};

} // namespace Pellbolt::UI
