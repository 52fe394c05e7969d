#pragma once

#include "screens/common/HudTab.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Skeleton;
}

namespace Pellbolt {
class CurrencyView;
}

namespace Pellbolt::UI {

// The base of the team, castle and shop screens. Each keeps the HUD's balances and tabs in their places, and its own
// tab leads back to the battle.
class TabbedPage : public PellboltBasePanel {
public:
    // What the header and the tabs cover.
    static constexpr float TOP_MARGIN = 112;
    static constexpr float BOTTOM_MARGIN = HudTab::ROW_HEIGHT;

    void OnClickBattle() { Back(); }
    void OnClickEditTeam();
    void OnClickCastle();
    void OnClickShop();
    void OnClickSetting();

protected:
    // Makes the screen fill the canvas, with the header and tabs over what it holds so far: so call it last.
    void AddHeaderAndTabs(const HudTab::Look& ownTab);
    // Opens the tabs that the player's floor allows, at every showing.
    void BeforeShowing() override;
    // The same, and the castle tab's badge.
    void CheckTab();

    CurrencyView* mCashView = nullptr;
    CurrencyView* mGoldView = nullptr;
    Utilities::JustButton* mBtnSetting = nullptr;
    HudTab* mBtnBattle = nullptr;
    // The page's own tab is null, as is the badge on the castle.
    HudTab* mBtnEditTeam = nullptr;
    HudTab* mBtnCastle = nullptr;
    HudTab* mBtnShop = nullptr;
    Engine::Skeleton* mBtnCastleNoti = nullptr;

private:
    void OpenTabs();
};

} // namespace Pellbolt::UI
