#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

// Offers to revive every fallen hero at once, for gold or for a video.
class SecondChancePanel : public PellboltBasePanel {
public:
    static SecondChancePanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(HeroData& heroData);

    void BtnGold_Pressed();
    void BtnFree_Pressed();

private:
    void OnStart() override;
    void Revive();

    Utilities::JustButton* mBtnGold = nullptr;
    Utilities::JustButton* mBtnFree = nullptr;
    HeroData* mHeroData = nullptr;
    int mGoldBuy = 10;
};

} // namespace Pellbolt::UI
