/*
 * Gathers small services for the rest of the game: event logging, shared remote values, and
 * helpers for time text, layout and random picks. The LogEvent overloads with parameters differ
 * only in their types and meet in LogToBoth, which sends one event to two services. The other
 * functions stand alone and keep no state between calls, apart from the values behind Remote.
 */
#include "services/Config.h"

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/rewards/LogicAPI.h"
#include "services/cloud/LmFirebaseManager.h"
#include "services/social/FBServices.h"

#include <fmt/format.h>

#include <numeric>

using namespace Engine;
using Utilities::Services::LmFirebase::LmFirebaseManager;

namespace Pellbolt::Config {
namespace {

template <class Names, class Values>
bool LogToBoth(const std::string& name, const Names& paramNames, const Values& values, bool needLogin) {
    // Only this service is told whether a login is needed.
    LmFirebaseManager::LogEvent(name, paramNames, values, needLogin);
    FBServices::LogEvent(name, paramNames, values);
    return false;
}

void SetLocalX(Component& component, float x) {
    Vec3 position = component.Owner().LocalPosition();
    position.x = x;
    component.Owner().SetLocalPosition(position);
}

} // namespace

// An event without parameters never asks for a login.
bool LogEvent(const std::string& name, bool /*needLogin*/) {
    LmFirebaseManager::LogEvent(name, false);
    FBServices::LogEvent(name);
    return false;
}

bool LogEvent(const std::string& name, const std::string& paramName, const std::string& value, bool needLogin) {
    return LogToBoth(name, paramName, value, needLogin);
}

bool LogEvent(const std::string& name, const std::string& paramName, std::int64_t value, bool needLogin) {
    return LogToBoth(name, paramName, value, needLogin);
}

bool LogEvent(const std::string& name, const std::string& paramName, int value, bool needLogin) {
    return LogToBoth(name, paramName, value, needLogin);
}

bool LogEvent(const std::string& name, const std::string& paramName, float value, bool needLogin) {
    return LogToBoth(name, paramName, value, needLogin);
}

bool LogEvent(const std::string& name, const Texts& paramNames, const std::vector<int>& values, bool needLogin) {
    return LogToBoth(name, paramNames, values, needLogin);
}

bool LogEvent(const std::string& name, const Texts& paramNames, const Texts& values, bool needLogin) {
    return LogToBoth(name, paramNames, values, needLogin);
}

RemoteValues& Remote() {
    return Shared<RemoteValues>();
}

int LEVEL_CAN_EVOLVE(int evolve) {
    return LogicAPI::LEVEL_CAN_EVOLVE(evolve);
}

std::string GetTime(int seconds) {
    // Minutes are not carried into hours, so 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void CenterTextAndIcon(float center, Label& label, Image* icon, const std::string& /*message*/, int type) {
    if (!icon) {
        SetLocalX(label, center);
        return;
    }
    // An unknown type leaves both where they are.
    if (type != TEXT_THEN_ICON && type != ICON_THEN_TEXT)
        return;
    const float textWidth = label.PreferredSize().x;
    // The icon's scale counts towards its width, and an icon without a sprite counts as 0, which
    // leaves the label on the centre.
    const float iconWidth = icon->sprite ? icon->sprite->size.x * icon->Owner().Scale().x : 0;
    // Each stands off the centre by half the width of the other.
    const float iconSide = type == TEXT_THEN_ICON ? 1 : -1;
    // With centre 0, a text 100 wide and an icon 40 wide, text first, the label goes to -20 and
    // covers -70 to 30. The icon goes to 50 and covers 30 to 70, so the pair spans -70 to 70.
    SetLocalX(label, center - iconSide * iconWidth / 2);
    SetLocalX(*icon, center + iconSide * textWidth / 2);
}

std::optional<std::vector<int>> GetListRd(int length, int count) {
    if (length <= 0)
        return std::nullopt;
    std::vector<int> indices(length);
    std::iota(indices.begin(), indices.end(), 0);
    // Starting from all indices and erasing at random keeps the rest different and ascending. For
    // length 5 and count 2, three are erased. A count of 5 or more keeps all of them, and a
    // negative one leaves an empty list.
    for (int left = length; left > std::max(count, 0); --left)
        indices.erase(indices.begin() + Random::Default().Range(0, left));
    return indices;
}

} // namespace Pellbolt::Config
