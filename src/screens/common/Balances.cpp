/*
 * Builds a counter and connects a CurrencyView to its parts.
 */
#include "screens/common/Balances.h"

#include "game/state/constants/IDs.h"
#include "theme/Labels.h"

namespace Pellbolt::UI {

CurrencyView& AddCurrencyView(Engine::Object& parent, int currencyId, const Theme::Spot& spot) {
    const Theme::IconText counter =
        Theme::AddCounter(parent, currencyId == IDs::CURRENCY_CASH ? "i_coin_1" : "i_gem_1", "0", spot);
    // The id only picks the icon here; the view does not know it until Init.
    auto& view = counter.root.Add<CurrencyView>();
    view.mImgIcon = &counter.icon;
    view.mTxtValue = &counter.label;
    return view;
}

} // namespace Pellbolt::UI
