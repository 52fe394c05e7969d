/*
 * Opens the settings, debug and effect test screens, and decides when to ask for a rating.
 */
#include "game/state/GameData.h"
#include "game/state/player/GameConfigGroup.h"
#include "screens/main/developer/DebugPanel.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/settings/RatePopup.h"
#include "screens/meta/settings/SettingPanel.h"
#include "screens/meta/system/TestEffectPanel.h"

namespace Pellbolt::UI {
namespace {

constexpr int FIRST_FLOOR_TO_RATE = 6;

} // namespace

void MainPanel::ShowSettingPanel() {
    PushPanelToTop<UI::SettingPanel>(mSettingPanel);
}

void MainPanel::ShowDebugPanel() {
    PushPanelToTop<UI::DebugPanel>(mDebugPanel);
}

void MainPanel::ShowTestEffectPanel() {
    PushPanelToTop<UI::TestEffectPanel>(mTestEffectPanel);
}

void MainPanel::CheckToShowPopup(int floor) {
    GameConfigGroup& settings = GameData().GameConfigGroup();
    // A stack of one is the HUD alone, so the request does not open over another popup. Floor 5 is
    // turned away, floor 6 is the first to pass.
    if (floor < FIRST_FLOOR_TO_RATE || StackCount() > 1 || settings.Rated() || settings.ShowRateThisSession)
        return;
    // Set as the popup opens, so closing it without rating still counts as having been asked.
    settings.ShowRateThisSession = true;
    PushPanelToTop<RatePopup>(mRatePopup);
}

} // namespace Pellbolt::UI
