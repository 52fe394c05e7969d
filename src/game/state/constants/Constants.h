/*
 * Gathers fixed numbers for costs, factors, limits and times, with a few lists by level, as
 * compile-time constants. They are inline, so any number of source files can include them and
 * still share one definition. A changed value reaches the code that uses it only when that code is
 * compiled again.
 */
#pragma once

#include <array>

// Tuning values.
namespace Pellbolt::Constants {

inline constexpr int BACKGROUND_FLOOR_LIMIT = 20;
inline constexpr int BACKGROUND_TOTAL = 5;
inline constexpr int COST_BUY_CASH_BASE = 10;
inline constexpr int COST_EVOLVE_BASE = 10;
inline constexpr int COST_FUSE_GEAR = 10;
inline constexpr int COST_UPGRADE_BASE = 20;
inline constexpr int DEFAULT_HERO_ID = 2;
// Text, where the default hero's id above is an integer, so the two can't be compared without a
// conversion.
inline constexpr const char* DEFAULT_HERO_SKIN = "1";
inline constexpr int EVOLVE_HERO_MAX = -1;
inline constexpr float FACTOR_BOSS_ELITE_CASH = 10.0f;
inline constexpr float FACTOR_BOSS_POW = 1.0f;
inline constexpr float FACTOR_BOSS_SCALE_ATK = 15.0f;
inline constexpr float FACTOR_BOSS_SCALE_CASH = 5.0f;
inline constexpr float FACTOR_BOSS_SCALE_HP = 15.0f;
inline constexpr float FACTOR_COST_EVOLVE = 2.0f;
inline constexpr float FACTOR_COST_UPGRADE = 10.0f;
inline constexpr float FACTOR_ENEMY_DROP = 5.0f;
inline constexpr float FACTOR_ENEMY_POW = 5.0f;
inline constexpr float FACTOR_ENEMY_REWARD = 1.1911384f;
inline constexpr float FACTOR_HERO_EVOLVE = 2.0f;
inline constexpr float FACTOR_HERO_UPGRADE = 10.0f;
inline constexpr float FACTOR_RESET_BONUS = 2.0f;
inline constexpr float FACTOR_WORLD_POWER = 2.0f;
inline constexpr int FLOOR_UNLOCK_DAILY_REWARD = 12;
inline constexpr int ID_SHOP_BOOSTER_DURATION_POPUP = 18;
inline constexpr int ID_SHOP_BOSS_OUT_TIME_POPUP = 14;
inline constexpr int ID_SHOP_LOST_CASH = 10;
inline constexpr int LEVEL_CAN_EVOLVE_DEPRECATED = 50;
inline constexpr int LEVEL_HERO_MAX = -1;
inline constexpr int MAX_OFFLINE_TIME = 21600;
inline constexpr int STAR_HERO_MAX = 5;
inline constexpr float TAP_DAMAGE_CONSTANT = 0.03f;
inline constexpr float TIME_SPAWN_CHICKEN = 60.0f;
inline constexpr float TIME_SPAWN_CHICKEN_HIDE = 20.0f;
inline constexpr float VICTORY_REWARD_TIME = 2.0f;

// By level of the tap meter.
inline constexpr std::array<float, 5> LEVELS_POINT_DOWN{30, 30, 30, 30, 30};
// These lists run side by side and are read by one index from 0: index 0 gives speed 1, limit 120
// and 18 points, index 4 gives 2, 600 and 3. A new level needs an entry in each list and a larger
// size; a size raised alone would compile and fill the gap with zero.
inline constexpr std::array<float, 5> LEVELS_SPEED_POINT{1, 1.25f, 1.5f, 1.75f, 2};
inline constexpr std::array<float, 5> LEVELS_TAP_LIMIT{120, 240, 360, 480, 600};
inline constexpr std::array<int, 5> POINTS_PER_TAP{18, 12, 6, 6, 3};

} // namespace Pellbolt::Constants
