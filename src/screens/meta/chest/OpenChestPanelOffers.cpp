/*
 * Chooses the offers for the next chest and carries out their purchases. The opened item and its
 * linked partner are the two candidates, from which the single, ten-pack and video records are
 * picked. RefreshBtnFree turns those and the key count into visible buttons, while a repeating
 * routine keeps the video button's wait up to date. Init must have stored a record before any of
 * this runs.
 */
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/shop/ShopData.h"
#include "screens/common/Toast.h"
#include "screens/meta/chest/OpenChestPanel.h"
#include "screens/meta/shop/Purchase.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int TEN_PACK = 10;

// The member pointer selects which price is written, the current one by default or oldPrice. A
// missing item gives an empty text.
std::string PriceOf(const InfoItemShopData* item, float ShopItemDefinition::*price = &ShopItemDefinition::price) {
    return item ? PriceText(item->baseData(), item->baseData().*price) : "";
}

// A missing item does nothing, and only a refused purchase brings up the toast; other outcomes are
// left without a message here.
void BuyOrSay(InfoItemShopData* item, const Component& button, const char* refusal) {
    if (item && Buy(*item) == Purchase::Refused)
        ShowToast(button, refusal);
}

} // namespace

InfoItemShopData* OpenChestPanel::ItemOrPartner(bool itemFits) const {
    const ShopItemDefinition* chosen = itemFits ? mItemDefinition : mItemDefinitionLink;
    return chosen ? GameData::Instance()->ShopGroup().GetItemShopData(chosen->id) : nullptr;
}

// An opened item that holds ten, or is paid for with videos, sends the choice to its partner. The
// partner itself is not tested.
InfoItemShopData* OpenChestPanel::SingleItem() const {
    return ItemOrPartner(mItemDefinition->FirstRewardValue() == 1 && !mItemDefinition->IsPricedInVideos());
}

InfoItemShopData* OpenChestPanel::TenItem() const {
    return ItemOrPartner(mItemDefinition->FirstRewardValue() == TEN_PACK);
}

// The second test is needed because the partner may be priced in something other than videos; then
// there is no video offer.
InfoItemShopData* OpenChestPanel::VideoItem() const {
    InfoItemShopData* item = ItemOrPartner(mItemDefinition->IsPricedInVideos());
    return item && item->baseData().IsPricedInVideos() ? item : nullptr;
}

// The wait is the video item's, whichever of the two items has been opened.
void OpenChestPanel::FollowVideoItem() {
    // Handlers are taken off the old item before it is replaced. Otherwise reopening would add
    // them again, or leave an item that is no longer followed refreshing this panel.
    if (mFollowedItem) {
        mFollowedItem->OnEndDelay.RemoveAll(this);
        mFollowedItem->OnVideoActive.RemoveAll(this);
    }
    mFollowedItem = VideoItem();
    if (mFollowedItem) {
        mFollowedItem->OnEndDelay.Add(this, &OpenChestPanel::RefreshBtnFree);
        mFollowedItem->OnVideoActive.Add(this, &OpenChestPanel::RefreshBtnFree);
    }
}

// Keys take the place of all other offers. A CHEST_TYPE_1 item with 2 keys shows just the first
// key button, reading "2"; with none it shows mBtnBuy, plus mBtnFree if a video item is followed.
// A CHEST_TYPE_2 item without keys shows the single and ten-pack buttons instead.
void OpenChestPanel::RefreshBtnFree() {
    const int keys = mInfoItemShopData->CountFreeClaim();
    const bool wooden = mItemDefinition->FirstRewardId() == IDs::CHEST_TYPE_1;
    const bool royal = mItemDefinition->FirstRewardId() == IDs::CHEST_TYPE_2;
    const auto show = [](const Offer& offer, bool shown, std::string text) {
        offer.button->SetActive(shown);
        offer.text->text = std::move(text);
    };
    show(mBtnKeyChest1, wooden && keys > 0, std::to_string(keys));
    show(mBtnKeyChest2, royal && keys > 0, std::to_string(keys));
    show(mBtnBuy, wooden && keys <= 0, PriceOf(SingleItem()));
    show(mBtnBuyOneX10, royal && keys <= 0, PriceOf(SingleItem()));
    show(mBtnBuyX10, royal && keys <= 0, PriceOf(TenItem()));
    mTxtOldPrice->text = PriceOf(TenItem(), &ShopItemDefinition::oldPrice);

    // The running routine reads mFollowedItem without a null check, so it is stopped first and
    // started again only when there is an item.
    mRefreshLoop.Stop();
    mBtnFree.button->SetActive(wooden && keys <= 0 && mFollowedItem);
    if (mFollowedItem)
        mRefreshLoop = StartRoutine(IEUpdateDelay());
}

// Has no end of its own and runs until its handle is stopped. The button can be pressed once the
// wait is over and videos are left.
Routine OpenChestPanel::IEUpdateDelay() {
    while (true) {
        const bool waiting = mFollowedItem->TimeDelay() > 0;
        mBtnFree.icon->SetActive(!waiting);
        mBtnFree.text->text = FreeOrWait(*mFollowedItem);
        mBtnFree.button->SetEnable(!waiting && VideosLeft(*mFollowedItem) > 0);
        co_await RealSeconds(WAIT_REFRESH_SECONDS);
    }
}

void OpenChestPanel::BuyOne_OnClick() {
    // Both single-chest buttons lead here, so the toast goes to the one being shown.
    BuyOrSay(SingleItem(), *(mBtnBuy.button->IsActive() ? mBtnBuy : mBtnBuyOneX10).button, NOT_ENOUGH_GOLD);
}

void OpenChestPanel::Buy10Box_OnClick() {
    BuyOrSay(TenItem(), *mBtnBuyX10.button, NOT_ENOUGH_GOLD);
}

void OpenChestPanel::BuyFree_OnClick() {
    BuyOrSay(VideoItem(), *mBtnFree.button, NO_ADS);
}

// The keys on the button are those of the record that was opened, and nothing else is spent in their place.
void OpenChestPanel::ClaimByKey_OnClick() {
    // The count is read again at the press, as it may have changed since the button was drawn.
    if (mInfoItemShopData->CountFreeClaim() > 0)
        Buy(*mInfoItemShopData);
}

} // namespace Pellbolt::UI
