/*
 * Lays out the shop's list and fills it with one tab per kind of goods. Init stores the shop data
 * and then builds the tabs; RefreshPanel throws them all away and builds them again from the same
 * data.
 */
#include "screens/meta/tabbed_shop/ShopPanel.h"

#include "game/state/shop/ShopData.h"
#include "screens/common/Balances.h"
#include "screens/meta/tabbed_shop/ItemShop.h"
#include "screens/meta/tabbed_shop/ItemShopTab.h"
#include "theme/Theme.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

ShopPanel& ShopPanel::Build(Object& object) {
    auto& panel = object.Add<ShopPanel>();
    panel.btnBack = AddPage(object, "SHOP", "btnBack").close;
    panel.mGoldView = &AddCurrencyView(object, IDs::CURRENCY_GOLD, At(Anchor::TOP_RIGHT, -140, -64, 224, 56));
    panel.mRectListContainer = &AddList(object, Fill(0, HEADER_HEIGHT, 0, 0)).content;
    return panel;
}

void ShopPanel::Init(ShopData& pShopData) {
    mShopData = &pShopData;
    mGoldView->Init(IDs::CURRENCY_GOLD);
    RefreshPanel();
}

void ShopPanel::RefreshPanel() {
    // The exchange empties mListTab before the loop starts, so SetupTab later appends to a fresh
    // list while the old tabs are taken down.
    for (ItemShopTab* tab : std::exchange(mListTab, {})) {
        for (ItemShop* card : tab->Owner().FindAll<ItemShop>(true))
            card->SetInfo(nullptr);
        tab->SetActive(false);
        tab->Owner().Destroy();
    }
    // The order of the kinds here is the order of the shelves in the list.
    for (const int type :
         {IDs::SHOP_TYPE_PACK, IDs::SHOP_TYPE_CHEST, IDs::SHOP_TYPE_CASH, IDs::SHOP_TYPE_BOOSTERS, IDs::SHOP_TYPE_GOLD})
        SetupTab(type);
}

void ShopPanel::SetupTab(int typeShop) {
    // Without shop data, or for a kind the shop doesn't display, no tab is made.
    if (!mShopData || !mShopData->dicTypeShopDisplay().contains(typeShop))
        return;
    const ShopData::Items& items = mShopData->dicTypeShopDisplay().at(typeShop);
    // Packs lose their whole shelf once none can be bought, and an empty list of packs counts as
    // that too.
    if (typeShop == IDs::SHOP_TYPE_PACK && std::ranges::none_of(items, &InfoItemShopData::ActiveBuy))
        return;
    ItemShopTab& tab = mRectListContainer->Spawn("ItemShopTab", &ItemShopTab::Build);
    tab.SetInfo(typeShop, items);
    mListTab.push_back(&tab);
}

} // namespace Pellbolt::UI
