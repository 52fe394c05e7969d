/*
 * Fills and runs a shop card for a pack of gems. Build makes the card and loads its pictures, Init
 * picks one by a counter common to all cards, and OnClickBuy notes where the gems come from before
 * the usual purchase.
 */
#include "screens/meta/shop/GemsItem.h"

#include "battle/controller/GameplayController.h"
#include "engine/base/Shared.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/shop/InfoItemShopData.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

// Returns a reference to one shared count, so a caller can also set it.
int& GemsItem::t() {
    struct Counter {
        int value = 0;
    };
    return Shared<Counter>().value;
}

void GemsItem::Build(Object& object) {
    auto& view = object.Add<GemsItem>();
    view.BuildCard({226, 290});
    view.imgIcon->Owner().SetOffset(WithX(view.imgIcon->Owner().Offset(), -34));
    view.txtValue1 = &AddLabel(object, "", At(Anchor::TOP, 60, -116, 84, 50), NUMBER.Sized(36));
    for (int icon = IDs::ICON_SHOP_GOLD_1; icon <= IDs::ICON_SHOP_GOLD_4; ++icon)
        view.arrSprite.push_back(AssetsCollection::instance().GetIconShopSprite(icon));
}

void GemsItem::Init(InfoItemShopData& item) {
    ShopItem::Init(item);
    // The count rises with each card. The first four take pictures 0 to 3, and later ones keep the
    // last, as the index stops at size - 1.
    imgIcon->sprite = arrSprite[std::min<std::size_t>(t()++, arrSprite.size() - 1)];
    txtValue1->text = "x" + std::to_string(item.baseData().FirstRewardValue());
}

void GemsItem::OnClickBuy() {
    // Position and amount are stored before the base call, so they are in place for anything the
    // purchase sets off.
    GameplayController::gPos() = Position();
    GameplayController::valueGpos() = data->baseData().FirstRewardValue();
    ShopItem::OnClickBuy();
}

} // namespace Pellbolt::UI
