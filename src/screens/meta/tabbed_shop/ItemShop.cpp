#include "screens/meta/tabbed_shop/ItemShop.h"

#include "game/state/shop/InfoItemShopData.h"
#include "screens/common/Toast.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/shop/Purchase.h"
#include "screens/meta/tabbed_shop/ShopPanel.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

const char* Refusal(const InfoItemShopData& item) {
    const ShopItemDefinition& definition = item.baseData();
    if (definition.type == IDs::SHOP_TYPE_PACK)
        return !item.ActiveBuy() && item.CountBuy() > 0 ? "Bought" : NOT_ENOUGH_GOLD;
    if (definition.type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT)
        return item.ActiveBuy() ? NOT_ENOUGH_GOLD : "Sold Out";
    if (definition.IsPricedInVideos())
        return VideosLeft(item) > 0 ? NO_ADS : "Wait tomorrow";
    return NOT_ENOUGH_GOLD;
}

} // namespace

void ItemShop::OnStart() {
    mBtnBuy->onClick.Add(this, &ItemShop::ButtonBuy_Click);
}

void ItemShop::OnEnabled() {
    StartRoutine(IECountDown());
}

Routine ItemShop::IECountDown() {
    while (true) {
        if (mInfoItemShopData) {
            ShowPrice();
            ShowCountdown();
        }
        co_await RealSeconds(WAIT_REFRESH_SECONDS);
    }
}

void ItemShop::SetInfo(InfoItemShopData* item) {
    StopListening();
    mInfoItemShopData = item;
    SetActive(item != nullptr);
    if (!item)
        return;
    Owner().name = item->baseData().name;
    item->OnBuyItem.Add(this, &ItemShop::RefreshOnBuyItem);
    item->OnBuyItem.Add(this, [] { MainPanel::instance()->GameplayPanel()->CheckNotifiShop(); });
    for (Signal<>* change : {&item->OnTimeOutItem, &item->OnEndDelay, &item->OnVideoActive})
        change->Add(this, &ItemShop::RefreshItem);
    RefreshItem();
}

void ItemShop::StopListening() {
    if (InfoItemShopData* item = mInfoItemShopData)
        for (Signal<>* change : {&item->OnBuyItem, &item->OnTimeOutItem, &item->OnEndDelay, &item->OnVideoActive})
            change->RemoveAll(this);
}

void ItemShop::RefreshOnBuyItem() {
    if (mInfoItemShopData && mInfoItemShopData->baseData().type == IDs::SHOP_TYPE_PACK)
        MainPanel::instance()->ShopPanel()->RefreshPanel();
    else
        RefreshItem();
}

void ItemShop::ButtonBuy_Click() {
    // Buying a pack takes this card's item away.
    InfoItemShopData& item = *mInfoItemShopData;
    const int type = item.baseData().type;
    const bool isBooster = type == IDs::SHOP_TYPE_BOOSTERS || type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT;
    const Purchase outcome = Buy(item);
    if (outcome == Purchase::Refused)
        ShowToast(*mBtnBuy, Refusal(item));
    else if (outcome == Purchase::Granted && isBooster)
        UIFXManager::instance()->PlayClaimBoosterFX(Owner());
}

} // namespace Pellbolt::UI
