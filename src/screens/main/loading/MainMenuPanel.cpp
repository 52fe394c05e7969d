/*
 * Lays out two balances and binds them in Init. Go by the ids, not the field names: mGoldView
 * carries CURRENCY_CASH and mGemView carries CURRENCY_GOLD, and Build and Init have to agree on
 * them.
 */
#include "screens/main/loading/MainMenuPanel.h"

#include "game/state/constants/IDs.h"
#include "screens/common/Balances.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

MainMenuPanel& MainMenuPanel::Build(Object& object) {
    auto& panel = object.Stretch().Add<MainMenuPanel>();
    Object& strip = AddPanel(object, "strip", Across(Anchor::TOP, -44, 112));
    panel.mGoldView = &AddCurrencyView(strip, IDs::CURRENCY_CASH, At(-140, -4, 240, 52));
    panel.mGemView = &AddCurrencyView(strip, IDs::CURRENCY_GOLD, At(140, -4, 240, 52));
    return panel;
}

void MainMenuPanel::Init() {
    mGoldView->Init(IDs::CURRENCY_CASH);
    mGemView->Init(IDs::CURRENCY_GOLD);
}

} // namespace Pellbolt::UI
