/*
 * Holds the texts under which events and their parameters are logged, so that callers share one
 * spelling. The identifier can be renamed freely, but a changed text is a new name to whatever
 * collects the events, and its counts start again. The upper block names events, the PARAM_ block
 * the values sent along with them. The constants are plain C strings, so == between two of them
 * compares pointers; compare them as std::string_view.
 */
#pragma once

// The names of analytics events and of their parameters.
namespace Pellbolt::TrackingConstants {

inline constexpr const char* CHEST_OPEN = "chest_open";
inline constexpr const char* CHICKEN_FLYIN = "chicken_flyin";
// Many of the names come in threes for one offer, ending in request, show and rewarded. A new
// offer should bring all three, or its steps can't be set against each other.
inline constexpr const char* CHICKEN_REQUEST = "chicken_request";
inline constexpr const char* CHICKEN_REWARDED = "chicken_rewarded";
inline constexpr const char* CHICKEN_SHOW = "chicken_show";
inline constexpr const char* CLAIM_HERO_REQUEST = "claim_hero_request";
inline constexpr const char* CLAIM_HERO_REWARDED = "claim_hero_rewarded";
inline constexpr const char* CLAIM_HERO_SHOW = "claim_hero_show";
inline constexpr const char* COUNT_AD_IMPRESSION = "count_ad_impression";
inline constexpr const char* EVOLVE_REQUEST = "evolve_request";
inline constexpr const char* EVOLVE_REWARDED = "evolve_rewarded";
inline constexpr const char* EVOLVE_SHOW = "evolve_show";
inline constexpr const char* FINISH_BUILD_REQUEST = "finish_build_request";
inline constexpr const char* FINISH_BUILD_REWARDED = "finish_build_rewarded";
inline constexpr const char* FINISH_BUILD_SHOW = "finish_build_show";
inline constexpr const char* LEVEL_COMPLETED = "level_completed";
// A pattern, not a finished name, told from the plain event above only by the trailing underscore.
// Its {0} has to be filled before logging: with 12 it becomes level_completed_12. Logged as it
// stands, it would carry the braces.
inline constexpr const char* LEVEL_COMPLETED_ = "level_completed_{0}";
inline constexpr const char* MYSTERY_CHEST_REQUEST = "mystery_chest_request";
inline constexpr const char* MYSTERY_CHEST_REWARDED = "mystery_chest_rewarded";
inline constexpr const char* MYSTERY_CHEST_SHOW = "mystery_chest_show";
inline constexpr const char* PURCHASE_UNIT = "purchase_unit";
// The names for ads in general put the verb first, where the offers put it last.
inline constexpr const char* REQUEST_INTERSTITIAL_AD = "request_interstitial_ad";
inline constexpr const char* REQUEST_REWARDED_VIDEO = "request_rewarded_video";
inline constexpr const char* REVIVE_REQUEST = "revive_request";
inline constexpr const char* REVIVE_REWARDED = "revive_rewarded";
inline constexpr const char* REVIVE_SHOW = "revive_show";
inline constexpr const char* SHOW_INTERSTITIAL_AD = "show_interstitial_ad";
inline constexpr const char* SPIN_REQUEST = "spin_request";
inline constexpr const char* SPIN_REWARDED = "spin_rewarded";
inline constexpr const char* SPIN_SHOW = "spin_show";
inline constexpr const char* TIME_REWARD_REQUEST = "time_reward_request";
inline constexpr const char* TIME_REWARD_REWARDED = "time_reward_rewarded";
inline constexpr const char* TIME_REWARD_SHOW = "time_reward_show";
// Logged by FloorData::OnUpgrade for each finished step, not just for a new level, with the
// floor's name under PARAM_FLOOR.
inline constexpr const char* UPGRADE_FLOOR = "upgrade_floor";
inline constexpr const char* WATCH_REWARDED_VIDEO = "watch_rewarded_video";
inline constexpr const char* WIN_X3_REQUEST = "win_x3_request";
inline constexpr const char* WIN_X3_REWARDED = "win_x3_rewarded";
inline constexpr const char* WIN_X3_SHOW = "win_x3_show";

inline constexpr const char* PARAM_CHEST_NAME = "chest_name";
inline constexpr const char* PARAM_FLOOR = "floor";
inline constexpr const char* PARAM_LEVEL = "level";
inline constexpr const char* PARAM_NETWORK = "network";
inline constexpr const char* PARAM_PACK_NAME = "pack_name";
inline constexpr const char* PARAM_REWARD = "reward";
inline constexpr const char* PARAM_SOURCE = "source";
inline constexpr const char* PARAM_UNIT_NAME = "unit_name";

} // namespace Pellbolt::TrackingConstants
