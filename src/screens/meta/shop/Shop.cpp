#include "screens/meta/shop/Shop.h"

#include "game/state/GameData.h"
#include "game/state/shop/ShopNewData.h"
#include "screens/meta/shop/GemsItem.h"
#include "screens/meta/shop/HeroItem.h"
#include "screens/meta/shop/ShopGroup.h"
#include "screens/meta/shop/SpecialOfferItem.h"
#include "screens/meta/shop/TreasureItem.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

Shop& Shop::Build(Object& object) {
    auto& shop = object.Stretch().Add<Shop>();
    AddBackdrop(object);
    Object& list = AddList(object, Fill(0, TOP_MARGIN, 0, BOTTOM_MARGIN), GridLayout::COLUMN, 12).content;
    shop.specialOfferGroup = &ShopGroup::Add(list, "SPECIAL OFFER", 1, &SpecialOfferItem::Build);
    shop.treasureGroup = &ShopGroup::Add(list, "TREASURE", 4, &TreasureItem::Build);
    shop.gemGroup = &ShopGroup::Add(list, "GEMS", 3, &GemsItem::Build);
    shop.heroGroup = &ShopGroup::Add(list, "HEROES FOR SALE", 4, &HeroItem::Build);
    shop.heroGroup->AddCountdown();
    shop.AddHeaderAndTabs(HudTab::SHOP);
    return shop;
}

void Shop::Init() {
    GemsItem::t() = 0;
    for (InfoItemShopData* item : GameData::Instance()->ShopNewGroup().GetListShopItem())
        if (ShopGroup* group = GroupFor(item->baseData().typeGroup); group && item->baseData().display)
            group->AddItem(*item);
    for (ShopGroup* group : {specialOfferGroup, treasureGroup, gemGroup, heroGroup})
        group->CheckActive();
    CheckTab();
}

ShopGroup* Shop::GroupFor(int typeGroup) const {
    switch (typeGroup) {
    case IDs::SHOP_GROUP_SPECIAL_OFFER:
        return specialOfferGroup;
    case IDs::SHOP_GROUP_TREASURE:
        return treasureGroup;
    case IDs::SHOP_GROUP_GEMS:
        return gemGroup;
    case IDs::SHOP_GROUP_HERO:
        return heroGroup;
    default:
        return nullptr;
    }
}

} // namespace Pellbolt::UI
