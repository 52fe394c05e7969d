/*
 * Opens the battle popups and the upgrade, team and hero choice screens. Each method pushes its
 * screen and then calls Init, which can therefore count on a screen that is awake.
 */
#include "screens/main/battle_popups/ChoiceHeroPopup.h"
#include "screens/main/battle_popups/LoseWorldBossPopup.h"
#include "screens/main/battle_popups/SecondChancePanel.h"
#include "screens/main/battle_popups/VictoryWorldBossPopup.h"
#include "screens/main/battle_popups/WorldBossPopup.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/team_screen/EditTeam.h"
#include "screens/meta/upgrade/UpgradeHero.h"

namespace Pellbolt::UI {

void MainPanel::ShowHeroPanel(int heroId) {
    // The screen opened here is mUpgradePanel. The back key test in OnUpdate looks at mHeroPanel,
    // a separate screen.
    PushPanelToTop(mUpgradePanel);
    mUpgradePanel->Init(heroId);
}

void MainPanel::ShowEditTeamPanel(HeroButton& heroButton) {
    PushPanelToTop(mEditTeam);
    mEditTeam->Init(heroButton);
}

void MainPanel::ShowChoiceHeroPopup(HeroData& heroData) {
    PushPanelToTop(mChoiceHeroPopup);
    mChoiceHeroPopup->Init(heroData);
}

void MainPanel::ShowSecondChancePanel(HeroData& heroData) {
    PushPanelToTop(mSecondChancePanel);
    mSecondChancePanel->Init(heroData);
}

void MainPanel::ShowWorldBossPopup() {
    PushPanelToTop(mWorldBossPopup);
    // Through a const reference only a const Init can be chosen; a plain call would prefer a
    // non-const one.
    std::as_const(*mWorldBossPopup).Init();
}

void MainPanel::ShowVictoryWorldBossPopup() {
    PushPanelToTop(mVictoryWorldBossPopup);
    mVictoryWorldBossPopup->Init();
}

void MainPanel::ShowLoseWorldBossPopup() {
    PushPanelToTop(mLoseWorldBossPopup);
    mLoseWorldBossPopup->Init();
}

} // namespace Pellbolt::UI
