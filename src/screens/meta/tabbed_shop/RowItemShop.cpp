/*
 * Places two half-width cards on one shelf row and passes items and refreshes on to them.
 */
#include "screens/meta/tabbed_shop/RowItemShop.h"

#include "screens/meta/shop/ShopWidgets.h"

using namespace Engine;

namespace Pellbolt::UI {

RowItemShop& RowItemShop::Build(Object& object) {
    auto& row = object.Add<RowItemShop>();
    row.mItemShop1 = &object.Spawn("ItemShop", &ItemShop::Build);
    row.mItemShop2 = &object.Spawn("ItemShop", &ItemShop::Build);
    const Vec2 card = row.mItemShop1->Owner().Size();
    object.SetSize({SHELF_WIDTH, card.y});
    // Each card's offset is half its width in from its own edge. A card is 4 units narrower than
    // half the shelf, which leaves a gap of 8 between the two.
    row.mItemShop1->Owner().Place(Anchor::LEFT, {card.x / 2, 0}, card);
    row.mItemShop2->Owner().Place(Anchor::RIGHT, {-card.x / 2, 0}, card);
    return row;
}

void RowItemShop::SetInfo(InfoItemShopData* first, InfoItemShopData* second) {
    mItemShop1->SetInfo(first);
    mItemShop2->SetInfo(second);
}

void RowItemShop::RefreshItem() {
    for (ItemShop* card : {mItemShop2, mItemShop1})
        if (card->IsActive())
            card->RefreshItem();
}

} // namespace Pellbolt::UI
