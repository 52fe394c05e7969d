#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

class FloorStrip;

// The last popup of every won floor. It pays the floor's prize, and closing it moves the battle on.
class VictoryPopup : public PellboltBasePanel {
public:
    static VictoryPopup& Build(Engine::Object& object);

    void Init() override;
    bool Back() override;

    void BtnClaim_Pressed();
    void BtnClaimX5_Pressed();

private:
    void OnStart() override;
    void OnEnabled() override;
    Engine::Routine IEShowBtn();
    void ClaimTriple();
    void PayGold();

    Engine::Label* mTxtFloor = nullptr;
    FloorStrip* mStrip = nullptr;
    Engine::Object* mCashGroup = nullptr;
    Engine::Label* mTxtInfo = nullptr;
    Engine::Object* mGoldGroup = nullptr;
    Engine::Label* mTxtGemInfo = nullptr;
    Utilities::JustButton* mBtnClaim = nullptr;
    Utilities::JustButton* mBtnClaimX5 = nullptr; // pays three times
    Engine::Object* mImgAds = nullptr;
    PayOnce<Lumafen::BigNumberAlpha> mCash;
    PayOnce<int> mGold; // only on the floors that pay gold
};

} // namespace Pellbolt::UI
