/*
 * Supplies the header, tick and selection frame that hero screens share.
 */
#include "screens/meta/hero_widgets/HeroPage.h"

#include "game/state/constants/IDs.h"
#include "game/state/wallet/CurrencyView.h"
#include "screens/common/Balances.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

Frame AddHeroPage(Object& root, std::string title) {
    const Frame frame = AddPage(root, std::move(title), "btnBack");
    // The rows are 58 apart and 46 high, which leaves 12 between the two balances.
    for (const auto& [currency, y] : {std::pair(IDs::CURRENCY_CASH, -34.0f), std::pair(IDs::CURRENCY_GOLD, -92.0f)})
        AddCurrencyView(root, currency, At(Anchor::TOP_RIGHT, -124, y, 210, 46)).Init(currency);
    return frame;
}

Object& AddTick(Object& parent) {
    return AddIcon(parent, "icon_check", At(Anchor::TOP_RIGHT, -16, -16, 52, 52)).Owner();
}

Object& AddSelection(Object& parent) {
    // The negative margin lets the frame stand out by 8 on each side: 100 wide around a button of
    // 84.
    return AddPanel(parent, "selection", Fill(-8));
}

} // namespace Pellbolt::UI
