/*
 * Turns the state of a shop item into what its card shows. RefreshItem is the way in: it redraws
 * rewards, price, countdown and description from mInfoItemShopData, which the three Show methods
 * use without a check of their own. Nothing is remembered between calls, so a refresh may be
 * repeated whenever the item changes. The free functions above the methods only compose text.
 */
#include "core/numbers/NumberText.h"
#include "game/content/texts/Localization.h"
#include "game/state/GameState.h"
#include "screens/common/RewardInfoView.h"
#include "screens/meta/shop/Purchase.h"
#include "screens/meta/shop/ShopWidgets.h"
#include "screens/meta/tabbed_shop/ItemShop.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/text/TimeHelper.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {

using Theme::Hue;

namespace {

// Puts the arguments in the places of "{0}", "{1}" and so on.
std::string FillIn(std::string text, const std::vector<std::string>& arguments) {
    // The doubled braces are literal ones, so for i = 0 the place is "{0}". Only the first
    // occurrence of each place is replaced, and an argument without a place is dropped.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string place = fmt::format("{{{}}}", i);
        if (const std::size_t at = text.find(place); at != std::string::npos)
            text.replace(at, place.size(), arguments[i]);
    }
    return text;
}

// Seconds as minutes, or minutes as hours, once there are enough of them: the number and its unit.
std::pair<std::string, std::string> Duration(int amount, const char* unit, const char* largerUnit) {
    constexpr int PER_LARGER_UNIT = 60;
    if (amount < PER_LARGER_UNIT)
        return {std::to_string(amount), unit};
    // The division is done in floating point to keep fractions: 90 gives 1.5 of the larger unit,
    // while 59 never gets here and stays in the smaller one.
    return {Lumafen::NumberText::General(static_cast<float>(amount) / PER_LARGER_UNIT), largerUnit};
}

// The reward's value is read as minutes for cash and as seconds for timed boosters. Cash puts
// number and unit into "{0}" together, so 120 reads "2h". A timed booster fills "{0}" to "{2}"
// with its value, name and number, and the unit is appended after the whole text, which therefore
// has to end in that number.
std::string Description(const InfoItemShopData& item) {
    const ShopItemDefinition& definition = item.baseData();
    const std::string text = item.GetDescription();
    if (definition.type == IDs::SHOP_TYPE_CASH) {
        const auto [number, unit] = Duration(definition.FirstRewardValue(), "m", "h");
        return FillIn(text, {number + unit});
    }
    const bool timed = definition.type == IDs::SHOP_TYPE_BOOSTERS;
    if (!timed && definition.type != IDs::SHOP_TYPE_BOOSTERS_PERMANENT)
        return text;
    const BoosterDefinition* booster = GameData::Instance()->ShopGroup().GetBooster(definition.FirstRewardId());
    // An unknown booster id leaves the description blank rather than showing unfilled places.
    if (!booster)
        return {};
    // The empty last line makes room for the countdown.
    const std::string name = Localization::GetNumbered("BOOSTER_NAME_", booster->type);
    if (!timed)
        return FillIn(text, {name}) + "\n ";
    const auto [number, unit] = Duration(definition.FirstRewardValue(), "s", "m");
    return FillIn(text, {std::to_string(booster->value), name, number}) + unit + "\n ";
}

// Empty where the reward's own count will do.
std::string Amount(const RewardInfo& reward) {
    if (reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES)
        return "<#3BC723>" + reward.GetValueDescription() + "</color>";
    if (reward.IsCurrency(IDs::CURRENCY_GOLD))
        return fmt::format("<#FCE401>x{}</color>", reward.Value());
    return reward.Type() == IDs::REWARD_TYPE_ADS ? "No Ads" : "";
}

} // namespace

void ItemShop::RefreshItem() {
    // A card without an item keeps its last look; this check covers the three methods below as
    // well.
    if (!mInfoItemShopData)
        return;
    ShowRewards();
    ShowPrice();
    ShowCountdown();
    mTxtContent->text = Description(*mInfoItemShopData);
}

void ItemShop::ShowRewards() {
    const ShopItemDefinition& item = mInfoItemShopData->baseData();
    // All views go back to the pool first, so a shorter list of rewards leaves none of the old
    // ones showing.
    ComponentExtension::Free(mListInfoItemShop);
    int index = 0;
    for (const RewardInfo& reward : LogicAPI::ZipRewards(item.rewardTypes, item.rewardIds, item.rewardValues)) {
        RewardInfoView& view = ComponentExtension::Obtain(mListInfoItemShop, *mRectItemsContainer);
        // Obtain may hand out the pooled views in another order than they lie in the grid. Moving
        // each one in turn makes their order follow that of the rewards.
        view.Owner().MoveToFront();
        view.SetActive(true);
        view.Init(reward);
        view.SetSprite(ShopIcon(item, index++));
        // Set after Init, so that this text replaces the view's own. An empty amount leaves the
        // label as Init made it.
        if (std::string amount = Amount(reward); !amount.empty())
            view.label()->text = std::move(amount);
    }
}

// A video item on sale with 2 videos left and neither key nor delay gets a badge reading 2 and a
// blue button. Give it 3 keys and the badge hides, while the button reads 3 beside a key icon.
void ItemShop::ShowPrice() {
    const InfoItemShopData& item = *mInfoItemShopData;
    const ShopItemDefinition& definition = item.baseData();
    const bool byVideo = definition.IsPricedInVideos();
    const bool waiting = item.TimeDelay() > 0;
    const bool hasKeys = item.CountFreeClaim() > 0;
    const bool available = item.ActiveBuy() && (!byVideo || VideosLeft(item) > 0);
    // Only permanent boosters sell out. Other goods that can't be bought now keep their price or
    // waiting text and merely turn grey.
    const bool soldOut = !available && definition.type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT;

    mTxtOldPrice->SetActive(definition.oldPrice > 0);
    mTxtOldPrice->text = byVideo ? "Free" : PriceText(definition, definition.oldPrice);
    mObjCy->SetActive(byVideo && !hasKeys && VideosLeft(item) > 0);
    mTxtCountClaim->text = std::to_string(VideosLeft(item));

    // The order matters: sold out goes before keys, and keys go before the price or the wait.
    if (soldOut)
        mTxtBtnBuy->text = "Sold Out";
    else if (hasKeys)
        mTxtBtnBuy->text = std::to_string(item.CountFreeClaim());
    else
        mTxtBtnBuy->text = byVideo ? FreeOrWait(item) : PriceText(definition, definition.price);
    mImgBtnBuy->sprite = hasKeys ? KeyIcon(definition.FirstRewardId()) : PriceIcon(definition);
    // While the item waits, the button's text stands without an icon, unless there are keys to
    // spend.
    mImgBtnBuy->SetActive(!soldOut && (hasKeys || !waiting));

    // A grey button may still be pressed, to say why it sells nothing.
    const Hue hue = byVideo ? Hue::Blue : Hue::Gold;
    SetButtonLook(*mBtnBuy, !waiting && !soldOut, available ? hue : Hue::Grey);
}

void ItemShop::ShowCountdown() {
    const InfoItemShopData& item = *mInfoItemShopData;
    const bool forever = item.baseData().type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT;
    // A permanent booster shows its word whether or not the item is active; other items need time
    // left on an active offer.
    mTxtCountTime->SetActive(forever || (item.Active() && item.TimeCD() > 0));
    mTxtCountTime->text = forever ? "FOREVER" : TimeHelper::FormatHHMMss(static_cast<double>(item.TimeCD()), true);
}

} // namespace Pellbolt::UI
