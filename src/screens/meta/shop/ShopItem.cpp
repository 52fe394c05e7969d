#include "screens/meta/shop/ShopItem.h"

#include "game/state/shop/InfoItemShopData.h"
#include "screens/common/Toast.h"
#include "screens/meta/shop/Purchase.h"
#include "screens/meta/shop/ShopWidgets.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

std::string VideoStatus(const InfoItemShopData& item) {
    if (!item.baseData().IsPricedInVideos() || !item.ActiveBuy())
        return {};
    if (VideosLeft(item) == 0)
        return "Wait tomorrow";
    return item.TimeDelay() > 0 ? FreeOrWait(item) : fmt::format("Free: {} left", VideosLeft(item));
}

} // namespace

void ShopItem::BuildCard(Vec2 size) {
    Owner().SetSize(size);
    AddPanel(Owner(), "card", Fill());
    imgIcon = &AddIcon(Owner(), {}, At(Anchor::TOP, 0, -110, 116, 116));
    txtName = &AddLabel(Owner(), "", Across(Anchor::TOP, -30, 36, 12), CAPTION.Sized(22));
    BuildButton(size.x - 20);
}

void ShopItem::BuildButton(float width, float x) {
    auto& button = AddBuyButton(Owner(), "btnBuy", width, x);
    btnBuy = &button;
    txtCost = button.labelTMPCost();
    imgIconCost = button.imgCurrency();
    txtVideos = &AddLabel(Owner(), "", At(Anchor::BOTTOM, x, 112, width, 30), CAPTION.Sized(21).Tinted(SKY));
}

void ShopItem::Init(InfoItemShopData& item) {
    if (data)
        data->OnBuyItem.Remove(this, &ShopItem::OnGranted);
    data = &item;
    data->OnBuyItem.Add(this, &ShopItem::OnGranted);

    const ShopItemDefinition& definition = item.baseData();
    Owner().name = definition.name;
    txtName->text = definition.name;
    txtCost->text = PriceText(definition, definition.price);
    imgIconCost->sprite = PriceIcon(definition);
    imgIconCost->SetActive(true);
    SetButtonLook(*btnBuy, true, definition.IsPricedInVideos() ? Hue::Blue : Hue::Gold);
    CheckStock();
    SetActive(true);
}

bool ShopItem::CheckStock() {
    const int stock = data->baseData().stock;
    const bool inStock = data->ActiveBuy() && (stock <= 0 || data->CountBuy() < stock);
    if (!inStock)
        ShowSoldOut();
    return inStock;
}

void ShopItem::ShowSoldOut() {
    imgIconCost->SetActive(false);
    txtCost->text = SOLD_OUT;
    btnBuy->SetEnable(false);
}

void ShopItem::AddBuy() {
    btnBuy->onClick.Add(this, &ShopItem::OnClickBuy);
}

void ShopItem::OnClickBuy() {
    if (CheckStock() && Buy(*data) == Purchase::Refused && data->baseData().typePrice == IDs::PRICE_TYPE_GOLD)
        ShowToast(*btnBuy, NOT_ENOUGH_GEM);
}

void ShopItem::OnEnabled() {
    StartRoutine(IEShowVideos());
}

Routine ShopItem::IEShowVideos() {
    while (true) {
        txtVideos->text = data ? VideoStatus(*data) : "";
        co_await RealSeconds(WAIT_REFRESH_SECONDS);
    }
}

} // namespace Pellbolt::UI
