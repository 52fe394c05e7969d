/*
 * Turns a reward's type, id and value into what the player sees: names, descriptions, quantities
 * and icons. The functions keep no state of their own and read the game data, the assets and the
 * localized texts when called. Quantity texts largely start from Amount, which gives the bare
 * number, and the public functions add the prefix, unit or colour tag. Several of them answer an
 * empty string for a type they have no text for, so callers must cope with that.
 */
#include "core/numbers/NumberText.h"
#include "core/time/TimeUtils.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/content/texts/Localization.h"
#include "game/state/GameState.h"
#include "toolkit/text/TimeHelper.h"

#include <fmt/format.h>

using Engine::Sprite;

namespace Pellbolt::LogicAPI {
namespace {

// A negative id stands for a booster still to be drawn, so it is turned away here, before
// GetBooster, which logs an error for an id it cannot find.
const BoosterDefinition* FindBooster(int id) {
    return id < 0 ? nullptr : GameData::Instance()->ShopGroup().GetBooster(id);
}

// The text key is numbered by the booster's type, not its id, so boosters of the same type share a
// name.
std::string BoosterName(std::string_view family, int id) {
    const BoosterDefinition* booster = FindBooster(id);
    return booster ? Localization::GetNumbered(family, booster->type) : "";
}

// Below one minute the time stays in seconds, so 45 gives "in 45 Seconds"; 60 takes the singular
// "Minute" and 90, as 1.5 minutes, the plural.
std::string BoosterText(int id, int seconds) {
    if (id < 0)
        return "A Random Booster";
    const std::string name = BoosterName("BOOSTER_NAME_", id);
    const float minutes = static_cast<float>(seconds) / Lumafen::TimeUtils::SECONDS_PER_MINUTE;
    if (minutes < 1)
        return fmt::format("{} in {} Seconds", name, seconds);
    return fmt::format("{} in {} {}", name, Lumafen::NumberText::General(minutes), minutes > 1 ? "Minutes" : "Minute");
}

// The name replaces only the first "{0}"; a text without that mark is returned as it stands, and
// an unknown hero gives an empty string.
std::string HeroText(int id) {
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetHeroData(id);
    if (!hero)
        return {};
    constexpr std::string_view NAME = "{0}";
    std::string text = Localization::Get(Localization::UNLOCK_HERO);
    if (const std::size_t place = text.find(NAME); place != std::string::npos)
        text.replace(place, NAME.size(), hero->GetName());
    return text;
}

bool IsCashByProgress(int type) {
    return type == IDs::REWARD_TYPE_CASH_BY_MINUTES || type == IDs::REWARD_TYPE_CASH_BY_FLOOR;
}

bool IsWalletCurrency(int type, int id) {
    return type == IDs::REWARD_TYPE_CURRENCY && (id == IDs::CURRENCY_CASH || id == IDs::CURRENCY_GOLD);
}

// How much a reward is, as it is written; empty where that goes without saying.
std::string Amount(int type, int id, int value) {
    switch (type) {
    case IDs::REWARD_TYPE_CURRENCY:
        if (id == IDs::CURRENCY_CASH)
            return BigNumberAlpha(value).GetKKKString();
        return id == IDs::CURRENCY_GOLD && value != 0 ? std::to_string(value) : "";
    case IDs::REWARD_TYPE_UNLOCK_HERO:
        return std::to_string(value);
    // Perk counts show from 2 up, so a single perk gets no number.
    case IDs::REWARD_TYPE_PERK:
    case IDs::REWARD_TYPE_PERK_RACE:
        return value >= 2 ? std::to_string(value) : "";
    // The id matters here, as it goes to GetCashFromFloor along with the value; cash by floor
    // ignores it and multiplies GetCashWinFloor by the value.
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        return GetCashFromFloor(id, static_cast<float>(value)).GetKKKString();
    case IDs::REWARD_TYPE_CASH_BY_FLOOR:
        return (GetCashWinFloor() * static_cast<float>(value)).GetKKKString();
    default:
        return {};
    }
}

// The member pointer lets the two public icon functions share this order of choices and differ
// only in which currency picture they fetch.
const Sprite* Icon(int type, int id, const Sprite* (AssetsCollection::*currencyIcon)(int)) {
    AssetsCollection& assets = AssetsCollection::instance();
    if (type == IDs::REWARD_TYPE_CURRENCY)
        return (assets.*currencyIcon)(id);
    if (IsCashByProgress(type))
        return (assets.*currencyIcon)(IDs::CURRENCY_CASH);
    if (type == IDs::REWARD_TYPE_UNLOCK_HERO) {
        if (id < 0)
            return assets.IconCommonByName().GetAsset("iconRandomHero");
        if (const HeroData* hero = GameData::Instance()->HeroesGroup().GetHeroData(id))
            return hero->GetIcon();
    }
    if (const BoosterDefinition* booster = type == IDs::REWARD_TYPE_BOOSTERS ? FindBooster(id) : nullptr)
        return booster->GetIcon();
    // A booster with a negative or unknown id ends here, as does a type without a picture of its
    // own.
    return assets.IconCommonByName().GetAsset("iconRandomBooster");
}

} // namespace

std::string GetRewardName(int type, int id) {
    switch (type) {
    case IDs::REWARD_TYPE_CURRENCY:
        if (!IsWalletCurrency(type, id))
            return {};
        return Localization::Get(id == IDs::CURRENCY_CASH ? Localization::CASH : Localization::GOLD);
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        return Localization::Get(Localization::CASH);
    case IDs::REWARD_TYPE_UNLOCK_HERO:
        return HeroText(id);
    case IDs::REWARD_TYPE_PERK: {
        const GearData* gear = GameData::Instance()->HeroesGroup().GetGear(id);
        return gear ? gear->GetName() : "";
    }
    case IDs::REWARD_TYPE_BOOSTERS:
        return BoosterName("BOOSTER_NAME_E_", id);
    default:
        return {};
    }
}

std::string GetNameValueReward(const RewardInfo& reward) {
    // Gold has to be tested first, since the next test accepts the currency type whatever its id.
    if (reward.IsCurrency(IDs::CURRENCY_GOLD))
        return "Pile of Gold";
    if (reward.Type() == IDs::REWARD_TYPE_CURRENCY || reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES)
        return "Pile of Cash";
    return reward.GetName();
}

std::string GetDescription(int type, int id, int value) {
    if (IsWalletCurrency(type, id))
        return fmt::format("{} {}", value, id == IDs::CURRENCY_CASH ? "Coins" : "Gems");
    if (IsCashByProgress(type))
        return Amount(type, id, value) + " Coins";
    if (type == IDs::REWARD_TYPE_UNLOCK_HERO)
        return id < 0 ? "Unlock a random hero" : HeroText(id);
    return type == IDs::REWARD_TYPE_BOOSTERS ? BoosterText(id, value) : "";
}

std::string GetShortDescription(int type, int id, int value) {
    // A zero stays visible here: no gold reads "x0", where GetValueDescription gives an empty
    // string.
    if (IsWalletCurrency(type, id))
        return fmt::format("x{}", value);
    return IsCashByProgress(type) ? "x" + Amount(type, id, value) : "";
}

std::string GetValueDescription(int type, int id, int value) {
    const std::string amount = Amount(type, id, value);
    const bool isMoney = type == IDs::REWARD_TYPE_CURRENCY || IsCashByProgress(type);
    // The "x" marks money only, so 50 gold reads "x50" but three perks read "3"; an empty amount
    // stays empty rather than becoming a lone "x".
    return isMoney && !amount.empty() ? "x" + amount : amount;
}

std::string GetContentValueReward(const RewardInfo& reward) {
    const std::string amount = Amount(reward.Type(), reward.Id(), reward.Value());
    switch (reward.Type()) {
    case IDs::REWARD_TYPE_CURRENCY:
        if (reward.Id() == IDs::CURRENCY_GOLD)
            return "You Received:<#E0CA00> x" + amount + "</color>";
        return "You Received: x" + amount;
    case IDs::REWARD_TYPE_PERK:
        return "You Received: 1";
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        return "You Received:<#3BC823> $" + amount + "</color>";
    case IDs::REWARD_TYPE_BOOSTERS:
        // For a booster the value is a running time in seconds, so the amount, which is empty for
        // this type, is passed over.
        return BoosterText(reward.Id(), reward.Value());
    default:
        return "x" + amount;
    }
}

std::string GetContentValueRewardShort(const RewardInfo& reward) {
    const std::string amount = Amount(reward.Type(), reward.Id(), reward.Value());
    switch (reward.Type()) {
    case IDs::REWARD_TYPE_CURRENCY:
        return reward.Id() == IDs::CURRENCY_GOLD ? "<#E0CA00>x" + amount + "</color>" : "$" + amount;
    case IDs::REWARD_TYPE_PERK:
        return "x1";
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        return "<#3BC823>$" + amount + "</color>";
    case IDs::REWARD_TYPE_BOOSTERS:
        return "<#FFFFFF>" + Utilities::TimeHelper::FormatMMss(reward.Value(), true) + "</color>";
    default:
        return "x" + amount;
    }
}

const Sprite* GetRewardIcon(int type, int id) {
    return Icon(type, id, &AssetsCollection::GetCurrencyIcon);
}

const Sprite* GetRewardIconBorder(int type, int id) {
    return Icon(type, id, &AssetsCollection::GetCurrencyRewardIcon);
}

} // namespace Pellbolt::LogicAPI
