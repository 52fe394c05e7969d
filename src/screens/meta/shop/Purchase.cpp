#include "screens/meta/shop/Purchase.h"

#include "core/numbers/NumberText.h"
#include "engine/assets/Sprites.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/base/Lists.h"
#include "game/state/shop/InfoItemShopData.h"
#include "toolkit/text/TimeHelper.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int PRICE_TYPE_MONEY = 3;

} // namespace

Purchase Buy(InfoItemShopData& item) {
    const bool byVideo = item.baseData().IsPricedInVideos() && item.CountFreeClaim() <= 0;
    if (!item.CheckPayItemShop() || !item.PayItemShop())
        return Purchase::Refused;
    if (byVideo)
        return Purchase::VideoOffered;
    item.ClaimReward(0);
    return Purchase::Granted;
}

std::string PriceText(const ShopItemDefinition& item, float amount) {
    return (item.typePrice == PRICE_TYPE_MONEY ? "$" : "") + Lumafen::NumberText::General(amount);
}

const Sprite* PriceIcon(const ShopItemDefinition& item) {
    if (item.IsPricedInVideos())
        return Sprites::Get("icon_video");
    return item.typePrice == IDs::PRICE_TYPE_GOLD ? Sprites::Get("i_gem_1") : nullptr;
}

const Sprite* ShopIcon(const ShopItemDefinition& item, int reward) {
    return AssetsCollection::instance().GetIconShopSprite(ValueNear(item.idIconShop, reward));
}

const Sprite* KeyIcon(int idChest) {
    return Sprites::Get(idChest == IDs::CHEST_TYPE_2 ? "key_royal" : "icon_key");
}

int VideosLeft(const InfoItemShopData& item) {
    return std::max(static_cast<int>(std::ceil(item.baseData().price)) - item.CountWatch(), 0);
}

std::string FreeOrWait(const InfoItemShopData& item) {
    if (item.TimeDelay() <= 0)
        return "Free";
    return "Wait...(" + Utilities::TimeHelper::FormatHHMMss(static_cast<double>(item.TimeDelay()), false) + ")";
}

} // namespace Pellbolt::UI
