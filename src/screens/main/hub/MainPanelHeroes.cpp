/*
 * Opens the fuse and evolve screens, each pushed first and then given the hero it is to work on.
 */
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/evolve/EvolvePanel.h"
#include "screens/meta/perks/FusePanel.h"

namespace Pellbolt::UI {

void MainPanel::ShowFusePanel(HeroData& heroData) {
    PushPanelToTop(mFusePanel);
    mFusePanel->Init(heroData);
}

void MainPanel::ShowEvolvePanel(HeroData& heroData) {
    PushPanelToTop(mEvolvePanel);
    mEvolvePanel->Init(heroData);
}

} // namespace Pellbolt::UI
