/*
 * Hands out the one set of developer's switches, read from its asset on first use, and tells
 * listeners when the FPS display is switched. Writing profile.showFPS directly raises no signal,
 * so changes should go through setShowFPS.
 */
#include "core/settings/DevSetting.h"

#include "core/settings/ShippedSetting.h"

namespace Lumafen {

using namespace Engine;

DevSetting& DevSetting::instance() {
    return ShippedSetting<DevSetting>("DevSetting");
}

Signal<bool>& DevSetting::onShowFPS() {
    // Shared objects are told apart by type. This local type keeps the signal separate from any
    // other Signal<bool>.
    struct ShowFps : Signal<bool> {};
    return Shared<ShowFps>();
}

void DevSetting::setShowFPS(bool show) {
    // Stored before the signal is raised, so a listener that reads the profile finds the new
    // value.
    profile.showFPS = show;
    onShowFPS().Raise(show);
}

void DevSetting::Fields(JsonFields& field) {
    field("profile", profile);
}

void DevSetting::Directive::Fields(JsonFields& field) {
    field("name", name)("enabled", enabled);
}

void DevSetting::Profile::Fields(JsonFields& field) {
    field("name", name)("serverUrl", serverUrl)("crashEmail", crashEmail);
    field("enableLog", enableLog)("enableDraw", enableDraw)("showFPS", showFPS);
    field("enableCheat", enableCheat)("enableCheatTime", enableCheatTime)("defines", defines);
    field("testUserId", testUserId)("testUserName", testUserName)("testEmail", testEmail);
}

} // namespace Lumafen
