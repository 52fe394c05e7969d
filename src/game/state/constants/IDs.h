/*
 * Names the integer codes for currencies, rewards, the shop, icons, enemies, heroes and seasons.
 * Each family has its own numbering, so a code has meaning only within its family, and the
 * compiler can't catch a code from the wrong one, since they are plain ints. Tables hold the same
 * numbers, so a code that is renumbered here must change there too. The sound ids come in through
 * the using directive, which lets callers write IDs::SOUND_UI_UPGRADE.
 */
#pragma once

#include "game/state/constants/SoundIDs.h"

// The integer codes that the tables and the code share. Those of single records are in RecordIDs.h.
namespace Pellbolt::IDs {

using namespace SoundIDs;

inline constexpr int CURRENCY_CASH = 1;
inline constexpr int CURRENCY_GOLD = 2;
inline constexpr int NONE = 0;
// Takes its values from the ints above, so the two forms can't drift apart. As a scoped enum it
// doesn't turn into an int by itself; code that needs the number has to cast.
enum class Currencies { NONE = IDs::NONE, CURRENCY_CASH = IDs::CURRENCY_CASH, CURRENCY_GOLD = IDs::CURRENCY_GOLD };

// Rewards.
inline constexpr int REWARD_TYPE_CURRENCY = 1;
// Reward types and shop types overlap in name but not in number: unlocking a hero is 2 here and 7
// in the shop, a chest is 6 here and 3 there. Convert between them by name, never by value.
inline constexpr int REWARD_TYPE_UNLOCK_HERO = 2;
inline constexpr int REWARD_TYPE_PERK = 3;
inline constexpr int REWARD_TYPE_CASH_BY_MINUTES = 4;
inline constexpr int REWARD_TYPE_BOOSTERS = 5;
inline constexpr int REWARD_TYPE_CHEST = 6;
inline constexpr int REWARD_TYPE_PERK_RACE = 7;
inline constexpr int REWARD_TYPE_UNLOCK_HOSTAGE = 8;
inline constexpr int REWARD_TYPE_ADS = 9;
inline constexpr int REWARD_TYPE_CASH_BY_FLOOR = 10;

// A hero reward with one of these ids draws its hero from that source's rarity table.
inline constexpr int RANDOM_FROM_WHEEL = -1;
// Negative, so these sources can't be mistaken for a positive hero id such as DEFAULT_HERO_ID, nor
// for the 0 that the daily reward stores when it finds no hero.
inline constexpr int RANDOM_FROM_HERO_CHEST = -2;
inline constexpr int RANDOM_FROM_REWARD_CHEST = -3;

// The shop.
inline constexpr int SHOP_TYPE_PACK = 1;
inline constexpr int SHOP_TYPE_GOLD = 2;
inline constexpr int SHOP_TYPE_CHEST = 3;
inline constexpr int SHOP_TYPE_BOOSTERS = 4;
inline constexpr int SHOP_TYPE_CASH = 5;
inline constexpr int SHOP_TYPE_BOOSTERS_PERMANENT = 6;
inline constexpr int SHOP_TYPE_UNLOCK_HERO = 7;
inline constexpr int SHOP_TYPE_BOOSTER_CHEST = 8;
inline constexpr int SHOP_TYPE_HERO_CHEST = 9;

inline constexpr int SHOP_GROUP_SPECIAL_OFFER = 1;
inline constexpr int SHOP_GROUP_TREASURE = 2;
inline constexpr int SHOP_GROUP_GEMS = 3;
inline constexpr int SHOP_GROUP_HERO = 4;

// Gold and cash stand the other way round from the currencies: 1 is gold here but CURRENCY_CASH
// above. A price type passed on as a currency would charge the wrong balance.
inline constexpr int PRICE_TYPE_GOLD = 1;
inline constexpr int PRICE_TYPE_CASH = 2;
// The number 3 has no name here, so a loop from 1 to 3 over the price types would miss video.
inline constexpr int PRICE_TYPE_VIDEO = 4;

inline constexpr int CHEST_TYPE_1 = 1;
inline constexpr int CHEST_TYPE_2 = 2;

// Not the numbers of the booster icons below: damage is type 1 with icon 11, attack speed type 2
// with icon 13.
inline constexpr int BOOSTER_TYPE_DMG = 1;
inline constexpr int BOOSTER_TYPE_ATK_SPEED = 2;
inline constexpr int BOOSTER_TYPE_EARNED_CASH = 3;
inline constexpr int BOOSTER_TYPE_BONUS_COOLDOWN_FATALITY = 4;
inline constexpr int BOOSTER_TYPE_BOSS_TIME = 5;
inline constexpr int BOOSTER_TYPE_BOOSTER_DURATION = 6;
inline constexpr int BOOSTER_TYPE_AUTO_FATALITY = 7;

// Icons of the asset registry.
inline constexpr int ICON_SHOP_CASH_1 = 1;
inline constexpr int ICON_SHOP_CASH_2 = 2;
inline constexpr int ICON_SHOP_CHEST_1 = 3;
inline constexpr int ICON_SHOP_CHEST_2 = 4;
inline constexpr int ICON_SHOP_GOLD_1 = 5;
inline constexpr int ICON_SHOP_GOLD_2 = 6;
inline constexpr int ICON_SHOP_GOLD_3 = 7;
inline constexpr int ICON_SHOP_GOLD_4 = 8;
inline constexpr int ICON_SHOP_BOOST_CASH_1 = 9;
inline constexpr int ICON_SHOP_BOOST_CASH_2 = 10;
inline constexpr int ICON_SHOP_BOOST_DMG = 11;
// The second cooldown icon comes before the first, 12 against 14, so neither can be worked out
// from the other by its suffix.
inline constexpr int ICON_SHOP_BOOST_SKILL_COOLDOWN_2 = 12;
inline constexpr int ICON_SHOP_BOOST_SPEED_ATK = 13;
inline constexpr int ICON_SHOP_BOOST_SKILL_COOLDOWN_1 = 14;
inline constexpr int ICON_SHOP_BOOST_BOSS_TIME_1 = 15;
inline constexpr int ICON_SHOP_BOOST_BOSS_TIME_2 = 16;
inline constexpr int ICON_SHOP_BOOST_DURATION_1 = 17;
inline constexpr int ICON_SHOP_ADS = 18;
inline constexpr int ICON_SHOP_AUTO_FATALITY = 19;

inline constexpr int DAILY_REWARD_ICON_COIN = 1;
inline constexpr int DAILY_REWARD_ICON_GEM = 2;
inline constexpr int DAILY_REWARD_ICON_HERO = 3;
inline constexpr int DAILY_REWARD_ICON_CHEST = 4;
// A second set beside the one above, with other meanings: 3 is the chest here and the hero there,
// and 1 and 2 are named gold and cash instead of coin and gem.
inline constexpr int ICON_DAILYREWARD_GOLD = 1;
inline constexpr int ICON_DAILYREWARD_CASH = 2;
inline constexpr int ICON_DAILYREWARD_CHEST = 3;

inline constexpr int STAR_OFF = 1;
inline constexpr int STAR_ON = 2;
inline constexpr int STAR_SELECT = 3;

// Enemies.
inline constexpr int ENEMY = 0;
// These kinds start at 0, so a kind left at zero reads as a plain ENEMY; the families below start
// at 1 and have no name for 0.
inline constexpr int BOSS_ELITE = 1;
inline constexpr int BOSS_WORLD = 2;

inline constexpr int ENEMY_TANK = 1;
inline constexpr int ENEMY_MELEE = 2;
inline constexpr int ENEMY_RANGE = 3;
inline constexpr int ENEMY_MAGE = 4;

inline constexpr int ENEMY_DIFFICULT_COMMON = 1;
inline constexpr int ENEMY_DIFFICULT_RARE = 2;
inline constexpr int ENEMY_DIFFICULT_EPIC = 3;
inline constexpr int ENEMY_DIFFICULT_LEGENDARY = 4;

// Heroes.
inline constexpr int HERO_RARITY_COMMON = 1;
// The daily reward draws its two free heroes by the common and rare codes.
inline constexpr int HERO_RARITY_RARE = 2;
inline constexpr int HERO_RARITY_EPIC = 3;
inline constexpr int HERO_RARITY_LEGENDARY = 4;

inline constexpr int PERK_RACE_WHITE = 1;
inline constexpr int PERK_RACE_GREEN = 2;
inline constexpr int PERK_RACE_BLUE = 3;
inline constexpr int PERK_RACE_PURPLE = 4;
inline constexpr int PERK_RACE_ORRANGE = 5;
inline constexpr int PERK_RACE_RED = 6;
inline constexpr int PERK_RACE_YELLOW = 7;

// Separate from the booster types, even where the names agree: boss time is 7 here and 5 there.
inline constexpr int ATT_PERCENT_CRIT_CHANCE = 1;
inline constexpr int ATT_BONUS_PERCENT_ATK = 2;
inline constexpr int ATT_PERCENT_HP = 3;
inline constexpr int ATT_PERCENT_CRIT_DAMAGE = 4;
inline constexpr int ATT_PERCENT_CASH_BONUS = 5;
inline constexpr int ATT_PERCENT_LEVEL_COST = 6;
inline constexpr int ATT_BOSS_TIME = 7;
inline constexpr int ATT_PERCENT_BOSS_DAMAGE = 8;
inline constexpr int ATT_PERCENT_ATK_SPD = 9;
inline constexpr int ATT_PERCENT_REGEN = 10;
inline constexpr int ATT_HEAL_PER_STAGE = 11;
inline constexpr int ATT_HEAL_EACH_ATTACK = 12;
inline constexpr int ATT_QUICK_REVIVE = 13;
inline constexpr int ATT_TAP_CASH_CHANCE = 14;
inline constexpr int ATT_CASH_ON_ATTACK = 15;

inline constexpr int HOSTAGE_HEAD = 1;
inline constexpr int HOSTAGE_LEFT_HAND = 2;
inline constexpr int HOSTAGE_RIGHT_HAND = 3;
inline constexpr int HOSTAGE_LEG = 4;

// Seasons.
inline constexpr int EVENT_NEW_YEAR = 1;
inline constexpr int EVENT_VALENTINE = 2;
inline constexpr int EVENT_EASTER = 3;
inline constexpr int EVENT_HALLOWEEN = 4;
inline constexpr int EVENT_CHRISTMAS = 5;

} // namespace Pellbolt::IDs
