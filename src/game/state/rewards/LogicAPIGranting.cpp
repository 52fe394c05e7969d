/*
 * Applies a reward to the player's state. ClaimReward picks the owner by reward type, such as
 * currencies, heroes or the shop, and sends random heroes, gear and boosters through helpers that
 * settle what was drawn. The returned reward describes the outcome, which may differ in id, value
 * or even type from the one asked for. The overloads for const rewards and the list versions end
 * up in the same switch.
 */
#include "core/debug/Debug.h"
#include "game/state/GameState.h"

#include <fmt/format.h>

namespace Pellbolt::LogicAPI {
namespace {

constexpr int MINUTES_FOR_MISSING_GEAR = 10;
// Up to this floor the wheel brings nobody above rare.
constexpr int LAST_BEGINNER_FLOOR = 5;

// The source is the negative id of a hero reward. Whatever is neither of the two chests is treated
// as a wheel draw.
int RarityFrom(int source) {
    const GameData& game = *GameData::Instance();
    if (source == IDs::RANDOM_FROM_HERO_CHEST)
        return game.ShopNewGroup().RandomRarity();
    if (source == IDs::RANDOM_FROM_REWARD_CHEST)
        return game.EnemiesGroup().RandomRarity();
    const int rarity = game.WheelData().RandomRarity();
    // Only wheel draws are capped: up to floor 5 a legendary result is lowered to rare.
    return game.EnemiesGroup().Floor() <= LAST_BEGINNER_FLOOR ? std::min(rarity, IDs::HERO_RARITY_RARE) : rarity;
}

void GrantHero(RewardInfo& reward) {
    const HeroesGroup& heroes = GameData::Instance()->HeroesGroup();
    // A negative id names a source to draw from, any other id a particular hero.
    HeroData* hero =
        reward.Id() < 0 ? heroes.GetRandomHeroUnlocked(RarityFrom(reward.Id())) : heroes.GetHeroData(reward.Id());
    if (!hero) {
        Lumafen::Debug::LogError(fmt::format("Not found hero {}", reward.Id()));
        // The reward keeps its id, and ClaimReward still returns it although no hero was granted.
        return;
    }
    reward.SetId(hero->getId());
    // A hero already owned goes up in rank instead of being unlocked twice.
    if (hero->Unlocked())
        hero->RankUpActive(true);
    else
        hero->Unlock();
}

RewardInfo GrantRandomGear(const RewardInfo& reward) {
    if (const GearData* gear = GameData::Instance()->HeroesGroup().UnlockRandomGearInHeroUnlocked())
        return {IDs::REWARD_TYPE_PERK, gear->getId(), reward.Value()};
    // With no gear to unlock, 10 minutes of cash are paid instead. The id of -1 makes ClaimReward
    // fill in the current floor.
    return ClaimReward(RewardInfo(IDs::REWARD_TYPE_CASH_BY_MINUTES, -1, MINUTES_FOR_MISSING_GEAR));
}

RewardInfo GrantRandomBooster(const RewardInfo& reward) {
    ShopData& shop = GameData::Instance()->ShopGroup();
    const InfoItemShopData* item = shop.FindDisplayedBooster(reward.Id());
    if (!item)
        return reward;
    // The amount comes from the shop item; the value of the incoming reward is not used.
    const RewardInfo drawn(reward.Type(), item->baseData().FirstRewardId(), item->baseData().FirstRewardValue());
    shop.ClaimBooster(drawn.Id(), static_cast<float>(drawn.Value()));
    return drawn;
}

} // namespace

// Hero and cash-by-minutes rewards are updated in place. Random gear and boosters leave the
// argument alone and come back only as the return value, so show the returned reward.
RewardInfo ClaimReward(RewardInfo& reward, bool /*fromGiftCode*/) {
    const GameData& game = *GameData::Instance();
    const auto value = static_cast<float>(reward.Value());
    switch (reward.Type()) {
    case IDs::REWARD_TYPE_CURRENCY:
        game.CurrenciesGroup().Add(reward.Id(), BigNumberAlpha(value));
        break;
    case IDs::REWARD_TYPE_UNLOCK_HERO:
        GrantHero(reward);
        break;
    case IDs::REWARD_TYPE_PERK:
        if (reward.Id() < 0)
            return GrantRandomGear(reward);
        game.HeroesGroup().UnlockGear(reward.Id());
        break;
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        // The current floor is recorded in the reward here, for the caller to see.
        if (reward.Id() <= 0)
            reward.SetId(game.EnemiesGroup().Floor());
        game.CurrenciesGroup().AddCash(GetCashFromFloor(reward.Id(), value));
        break;
    case IDs::REWARD_TYPE_BOOSTERS:
        if (reward.Id() < 0)
            return GrantRandomBooster(reward);
        game.ShopGroup().ClaimBooster(reward.Id(), value);
        break;
    case IDs::REWARD_TYPE_CHEST:
        game.ShopGroup().ClaimChest(reward.Id(), value);
        break;
    case IDs::REWARD_TYPE_PERK_RACE:
        // The sign test is the reverse of the one for REWARD_TYPE_PERK: 0 or above draws random
        // gear, while a negative id grants nothing and is returned unchanged.
        if (reward.Id() >= 0)
            return GrantRandomGear(reward);
        break;
    case IDs::REWARD_TYPE_ADS:
        game.ShopGroup().UnlockNoAds();
        break;
    case IDs::REWARD_TYPE_CASH_BY_FLOOR:
        // The value is a multiplier: on floor 1 a value of 2 pays 540 * 2 = 1080.
        game.CurrenciesGroup().AddCash(GetCashWinFloor() * value);
        break;
    default: // Hostages are freed by the rescue screen.
        break;
    }
    return reward;
}

RewardInfo ClaimReward(const RewardInfo& reward, bool fromGiftCode) {
    // The copy is what selects the overload that grants; passing the const reward on would call
    // this function again without end.
    RewardInfo copy = reward;
    return ClaimReward(copy, fromGiftCode);
}

std::vector<RewardInfo> ClaimRewards(std::vector<RewardInfo>& rewards, bool /*fromGiftCode*/) {
    std::vector<RewardInfo> granted;
    granted.reserve(rewards.size());
    // Grants in list order, so a later reward sees the state that earlier ones left. The result
    // has one entry per input, at the same position.
    for (RewardInfo& reward : rewards)
        granted.push_back(ClaimReward(reward));
    return granted;
}

std::vector<RewardInfo> ClaimRewards(const std::vector<RewardInfo>& rewards, bool fromGiftCode) {
    std::vector<RewardInfo> copies = rewards;
    return ClaimRewards(copies, fromGiftCode);
}

std::vector<RewardInfo> ZipRewards(const std::vector<int>& types, const std::vector<int>& ids,
                                   const std::vector<int>& values) {
    // The shortest array sets the length: 3 types with 2 ids and 3 values give 2 rewards and an
    // error in the log. Surplus ids or values are dropped without a message.
    const std::size_t complete = std::min({types.size(), ids.size(), values.size()});
    if (complete < types.size())
        Lumafen::Debug::LogError("A reward lacks its id or its value");
    std::vector<RewardInfo> rewards;
    for (std::size_t i = 0; i < complete; ++i)
        rewards.emplace_back(types[i], ids[i], values[i]);
    return rewards;
}

} // namespace Pellbolt::LogicAPI
