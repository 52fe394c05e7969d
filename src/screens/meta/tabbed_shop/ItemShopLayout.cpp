/*
 * Builds the fixed parts of a shop card, in a half-width and a full-width form, and keeps pointers
 * to the parts that change. The refresh methods fill in texts and pictures later and use these
 * pointers unchecked, so a card has to come from one of the two builders.
 */
#include "screens/common/RewardInfoView.h"
#include "screens/meta/shop/ShopWidgets.h"
#include "screens/meta/tabbed_shop/ItemShop.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

ItemShop& ItemShop::Build(Object& object) {
    auto& card = object.Add<ItemShop>();
    card.BuildCard("card", SHELF_WIDTH / 2 - 4);
    return card;
}

ItemShop& ItemShop::BuildPack(Object& object) {
    auto& card = object.Add<ItemShop>();
    card.BuildCard("card_gold", SHELF_WIDTH);
    return card;
}

void ItemShop::BuildCard(std::string_view sprite, float width) {
    Object& card = Owner();
    card.SetSize({width, 330});
    AddPanel(card, sprite, Fill());
    mRectItemsContainer = &AddGrid(card, Across(Anchor::TOP, -84, 136, 12), GridLayout::ROW, 32);
    // The first entry of the pool of reward views. ShowRewards frees this list and then obtains
    // one view per reward from it.
    mListInfoItemShop = {&mRectItemsContainer->Spawn("RewardInfoView", &RewardInfoView::Build)};
    mTxtContent = &AddLabel(card, "", Across(Anchor::BOTTOM, 136, 70, 16), CAPTION.Sized(23).Wrapped());
    mTxtCountTime = &AddLabel(card, "", Across(Anchor::BOTTOM, 114, 30, 16), CAPTION.Tinted(GREEN));

    auto& button = AddBuyButton(card, "mBtnBuy", 296);
    mBtnBuy = &button;
    mTxtBtnBuy = button.labelTMPCost();
    mImgBtnBuy = button.imgCurrency();
    mTxtOldPrice = &AddOldPrice(button.Owner(), At(104, 7, 60, 36));
    // The count is a child of the badge, so hiding mObjCy in ShowPrice hides both.
    mObjCy = &AddPanel(button.Owner(), "badge", At(Anchor::TOP_RIGHT, -10, -8, 48, 48));
    mTxtCountClaim = &AddLabel(*mObjCy, "", Fill(6, 2, 6, 6), CAPTION);
}

} // namespace Pellbolt::UI
