#include "screens/meta/shop/SpecialOfferItem.h"

#include "battle/controller/GameplayController.h"
#include "game/state/base/Lists.h"
#include "game/state/shop/InfoItemShopData.h"
#include "screens/common/Celebration.h"
#include "screens/meta/shop/Purchase.h"
#include "screens/meta/shop/ShopWidgets.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// A line can show only a currency.
void ShowLine(Label& line, const ShopItemDefinition& offer, int reward) {
    const bool shown = reward < std::ssize(offer.rewardTypes) && offer.rewardTypes[reward] == IDs::REWARD_TYPE_CURRENCY;
    line.text = shown ? "x" + std::to_string(ValueNear(offer.rewardValues, reward)) : "";
    line.Owner().Parent()->SetActive(shown);
}

} // namespace

void SpecialOfferItem::Build(Object& object) {
    constexpr float BUTTON_X = 220;
    auto& view = object.Add<SpecialOfferItem>();
    object.SetSize({SHELF_WIDTH, 196});
    AddPanel(object, "card_gold", Fill());
    AddHalo(object, At(-236, 2, 210, 210), WHITE);
    view.imgIcon = &AddIcon(object, "icon_gift", At(-236, 2, 150, 150));
    view.txtName = &AddLabel(object, "", At(-10, 56, 270, 48));
    view.txtValue1 = &AddIconText(object, "i_gem_1", "", At(-10, 4, 250, 48), HEADING).label;
    view.txtValue2 = &AddIconText(object, "i_coin_1", "", At(-10, -50, 250, 48), HEADING).label;
    view.txtOldCost = &AddOldPrice(object, At(BUTTON_X, 56, 90, 36));
    view.BuildButton(210, BUTTON_X);
}

void SpecialOfferItem::Init(InfoItemShopData& item) {
    ShopItem::Init(item);
    const ShopItemDefinition& offer = item.baseData();
    ShowLine(*txtValue1, offer, 0);
    ShowLine(*txtValue2, offer, 1);
    txtOldCost->text = PriceText(offer, offer.oldPrice);
    txtOldCost->SetActive(offer.oldPrice > 0 && item.CountBuy() < offer.stock);
}

void SpecialOfferItem::OnClickBuy() {
    const std::vector<int>& values = data->baseData().rewardValues;
    GameplayController::gPos() = Position();
    GameplayController::valueGpos() = data->baseData().FirstRewardValue();
    if (values.size() > 1) {
        GameplayController::cPos() = Position();
        GameplayController::valueCpos() = values[1];
    }
    ShopItem::OnClickBuy();
}

} // namespace Pellbolt::UI
