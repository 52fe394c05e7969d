#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
class InfoPerk;
}

// The front end of the analytics, the game's remote values, and small helpers of the screens.
namespace Pellbolt::Config {

using Texts = std::vector<std::string>;
using Perks = std::vector<std::shared_ptr<InfoPerk>>;

// Each sends the event to the cloud service and then to the social network, and answers false whatever they did.
bool LogEvent(const std::string& name, bool needLogin = false);
bool LogEvent(const std::string& name, const std::string& paramName, const std::string& value, bool needLogin = false);
bool LogEvent(const std::string& name, const std::string& paramName, std::int64_t value, bool needLogin = false);
bool LogEvent(const std::string& name, const std::string& paramName, int value, bool needLogin = false);
bool LogEvent(const std::string& name, const std::string& paramName, float value, bool needLogin = false);
bool LogEvent(const std::string& name, const Texts& paramNames, const std::vector<int>& values, bool needLogin = false);
bool LogEvent(const std::string& name, const Texts& paramNames, const Texts& values, bool needLogin = false);
// A literal would pass for `needLogin`.
bool LogEvent(const std::string& name, const char* paramName) = delete;

// What the remote configuration may overwrite.
struct RemoteValues {
    // Fetched values are taken only while this is set.
    bool isCheckFeatchRemote = true;
    float factor_cost_upgrade_remote = 1.15f;
    float factor_hero_upgrade_remote = 1.1f;
    float factor_enemy_pow_remote = 1.3f;
    float factor_enemy_drop_remote = 1.2f;
    int level_can_evolve_remote = 100;
    float factor_boss_pow_remote = 1.05f;
};

RemoteValues& Remote();

// How many copies of a perk a fuse takes.
inline constexpr int SL_FUSE = 3;

// The level that a hero who has evolved that many times needs for the next.
int LEVEL_CAN_EVOLVE(int evolve);

inline bool IsReallyNull(const void* object) {
    return object == nullptr;
}

// Such as "01:05" or "100:00".
std::string GetTime(int seconds);

inline constexpr int TEXT_THEN_ICON = 1;
inline constexpr int ICON_THEN_TEXT = 2;

// Centres a label and an icon, if there is one, side by side on that local x. The label holds its text already.
void CenterTextAndIcon(float center, Engine::Label& label, Engine::Image* icon, const std::string& message, int type);

// `count` different indices below `length`, ascending. Nothing for a length of 0 or less.
std::optional<std::vector<int>> GetListRd(int length, int count);

// Comparisons that put the greatest first.
int SortPerkByRace(const InfoPerk& first, const InfoPerk& second);
int SortByRaceIdTangDan(int first, int second);

Perks GetListPerkByRace(Perks perks);
// One copy of each perk that has at least `count` fusable ones: that which made the count full.
Perks GetListPerkRaceCanFuse(const Perks& perks, int count);
// Every copy of the perks that can be fused now, then the others.
Perks SortPerkByRaceAndFuse(const Perks& perks);

} // namespace Pellbolt::Config
