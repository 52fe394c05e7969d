/*
 * Fills one shelf of the shop with the cards of a single kind. Build makes the empty shelf,
 * SetInfo spawns the cards once, and Refresh redraws them in place without changing their number.
 * SetInfo only appends to the two lists, so each tab is filled a single time.
 */
#include "screens/meta/tabbed_shop/ItemShopTab.h"

#include "game/state/GameData.h"
#include "game/state/shop/ShopData.h"
#include "screens/meta/shop/ShopWidgets.h"
#include "screens/meta/tabbed_shop/ItemShop.h"
#include "screens/meta/tabbed_shop/RowItemShop.h"

using namespace Engine;

namespace Pellbolt::UI {

ItemShopTab& ItemShopTab::Build(Object& object) {
    auto& tab = object.Add<ItemShopTab>();
    const Shelf shelf = AddShelf(object, "", GridLayout::COLUMN);
    tab.mTxtTitle = &shelf.title;
    tab.mRectItemsContainer = &shelf.content;
    return tab;
}

void ItemShopTab::SetInfo(int pType, const std::vector<InfoItemShopData*>& pListInfoItem) {
    mTxtTitle->text = GameData::Instance()->ShopGroup().GetTitleShop(pType);
    if (pType == IDs::SHOP_TYPE_PACK) {
        for (InfoItemShopData* item : pListInfoItem)
            mListItemPack.emplace_back(&mRectItemsContainer->Spawn("ItemShop", &ItemShop::BuildPack))->SetInfo(item);
    } else {
        // Items go in pairs: five of them make the rows (0, 1), (2, 3) and (4, none). The bound
        // check keeps an odd last item from reading past the end.
        for (std::size_t i = 0; i < pListInfoItem.size(); i += 2)
            mListRowItem.emplace_back(&mRectItemsContainer->Spawn("RowItemShop", &RowItemShop::Build))
                ->SetInfo(pListInfoItem[i], i + 1 < pListInfoItem.size() ? pListInfoItem[i + 1] : nullptr);
    }
    // Comes last, because the shelf is fitted to the cards it now holds.
    FitShelf(*mRectItemsContainer);
}

void ItemShopTab::Refresh() {
    for (ItemShop* pack : mListItemPack)
        pack->RefreshItem();
    for (RowItemShop* row : mListRowItem)
        row->RefreshItem();
}

} // namespace Pellbolt::UI
