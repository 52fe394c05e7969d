#include "screens/meta/shop/TreasureItem.h"

#include "engine/assets/Sprites.h"
#include "engine/ui/Image.h"
#include "game/state/constants/TrackingConstants.h"
#include "game/state/shop/InfoItemShopData.h"
#include "screens/meta/shop/Purchase.h"
#include "services/Config.h"

using namespace Engine;

namespace Pellbolt::UI {

void TreasureItem::Build(Object& object) {
    auto& view = object.Add<TreasureItem>();
    view.BuildCard(SMALL_CARD);
    view.boosterChest = Sprites::Get("chest_of_boosters");
    view.heroChest = Sprites::Get("chest_of_heroes");
}

void TreasureItem::Init(InfoItemShopData& item) {
    ShopItem::Init(item);
    if (item.baseData().type == IDs::SHOP_TYPE_BOOSTER_CHEST)
        imgIcon->sprite = boosterChest;
    else if (item.baseData().type == IDs::SHOP_TYPE_HERO_CHEST)
        imgIcon->sprite = heroChest;
    else
        imgIcon->sprite = ShopIcon(item.baseData());
}

void TreasureItem::OnGranted() {
    ShopItem::OnGranted();
    Config::LogEvent(TrackingConstants::CHEST_OPEN, TrackingConstants::PARAM_CHEST_NAME, data->baseData().name);
}

} // namespace Pellbolt::UI
