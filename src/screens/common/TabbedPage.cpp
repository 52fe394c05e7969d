/*
 * Gives a page its header, balances and tabs, and leads the player from one page to another.
 * AddHeaderAndTabs leaves the pointer to the page's own tab null, so the code that walks the tabs
 * tests for that. It must run before the first showing, because BeforeShowing uses the balance
 * views it creates. The tab handlers close this page first and open the next one only if Close
 * succeeds.
 */
#include "screens/common/TabbedPage.h"

#include "game/state/GameData.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemiesGroup.h"
#include "screens/common/Balances.h"
#include "screens/common/CastleBadge.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

void TabbedPage::AddHeaderAndTabs(const HudTab::Look& ownTab) {
    Object& page = Owner().Stretch();
    // The strip is 124 high with its centre at 6 - 56 = -50, so it runs from 12 above the top edge
    // down to TOP_MARGIN below it.
    AddPicture(page, "strip", Across(Anchor::TOP, 6 - TOP_MARGIN / 2, TOP_MARGIN + 12)).catchesPointer = true;
    AddIcon(page, ownTab.icon, At(Anchor::TOP_LEFT, 54, -52, 84, 84));
    mCashView = &AddCurrencyView(page, IDs::CURRENCY_CASH, At(Anchor::TOP, -128, -50, 224, 56));
    mGoldView = &AddCurrencyView(page, IDs::CURRENCY_GOLD, At(Anchor::TOP, 128, -50, 224, 56));
    mBtnSetting = &AddIconButton(page, "mBtnSetting", "icon_settings", At(Anchor::TOP_RIGHT, -58, -56, 88, 88));
    mBtnSetting->onClick.Add(this, &TabbedPage::OnClickSetting);

    Object& row = HudTab::AddRow(page, Anchor::BOTTOM);
    const auto addTab = [&](const HudTab::Look& look, void (TabbedPage::*onClick)()) {
        HudTab& tab = HudTab::Add(row, look);
        tab.Button().onClick.Add(this, onClick);
        return &tab;
    };
    // Takes the column of the page's own tab, which is left out below. On the castle page it
    // therefore stands where the castle tab would.
    mBtnBattle =
        addTab({"mBtnBattle", "BATTLE", "icon_battle", 0, ownTab.column, "button_green"}, &TabbedPage::OnClickBattle);
    if (ownTab.column != HudTab::HEROES.column) {
        mBtnEditTeam = addTab(HudTab::HEROES, &TabbedPage::OnClickEditTeam);
        mBtnEditTeam->Owner().name = "mBtnEditTeam";
    }
    if (ownTab.column != HudTab::CASTLE.column) {
        mBtnCastle = addTab(HudTab::CASTLE, &TabbedPage::OnClickCastle);
        mBtnCastleNoti = &AddCastleBadge(*mBtnCastle);
    }
    if (ownTab.column != HudTab::SHOP.column)
        mBtnShop = addTab(HudTab::SHOP, &TabbedPage::OnClickShop);
}

void TabbedPage::BeforeShowing() {
    PellboltBasePanel::BeforeShowing();
    mCashView->Init(IDs::CURRENCY_CASH);
    mGoldView->Init(IDs::CURRENCY_GOLD);
    OpenTabs();
}

void TabbedPage::OpenTabs() {
    // The battle tab is not in the list, since it does not depend on the floor.
    for (HudTab* tab : {mBtnEditTeam, mBtnCastle, mBtnShop})
        if (tab)
            tab->OpenFor(MainPanel::GameData().EnemiesGroup().Floor());
}

void TabbedPage::CheckTab() {
    OpenTabs();
    // The badge is created together with the castle tab, so one test covers both pointers.
    if (mBtnCastle)
        RefreshCastleBadge(*mBtnCastleNoti, *mBtnCastle);
}

void TabbedPage::OnClickEditTeam() {
    MainPanel& hub = *MainPanel::instance();
    // The team panel opens for the HUD's first hero button, so that list must not be empty.
    if (Close())
        hub.ShowEditTeamPanel(*hub.GameplayPanel()->HeroButtons().front());
}

void TabbedPage::OnClickCastle() {
    if (Close())
        MainPanel::instance()->ShowCastlePanel();
}

void TabbedPage::OnClickShop() {
    if (Close())
        MainPanel::instance()->ShowShopPanel();
}

void TabbedPage::OnClickSetting() {
    // Unlike the tabs, this does not close the page first.
    MainPanel::instance()->ShowSettingPanel();
}

} // namespace Pellbolt::UI
