/*
 * Answers questions about the host system, mostly by forwarding to the engine's device layer. The
 * app lookup is its own work: it builds a list of folders from the XDG variables once, keeps it in
 * shared state, and looks there for desktop entries.
 */
#include "core/native/LmNative.h"

#include "core/numbers/NumberText.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <cstdlib>

namespace Lumafen::LmNative {

using namespace Engine;

namespace {

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

struct Binding {
    std::vector<std::filesystem::path> appFolders;
};

} // namespace

void config() {
    std::vector<std::filesystem::path>& folders = Shared<Binding>().appFolders;
    // The filled list marks the work as done, so later changes to the environment go unnoticed.
    if (!folders.empty())
        return;
    const std::string dataFolders = Variable("XDG_DATA_HOME", Variable("HOME", "") + "/.local/share") + ":" +
                                    Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const std::filesystem::path folder : NumberText::Split(dataFolders, ':'))
        folders.push_back(folder / "applications");
}

bool isAppInstalled(std::string_view package) {
    // With a slash the name would be a path, and an absolute one would replace the folder it is
    // joined to.
    if (package.find('/') != std::string_view::npos)
        return false;
    config();
    return std::ranges::any_of(Shared<Binding>().appFolders, [package](const std::filesystem::path& folder) {
        // Taking an error code keeps `exists` from throwing; a folder that cannot be read counts
        // as not having the app.
        std::error_code ignored;
        return exists(folder / (std::string(package) + ".desktop"), ignored);
    });
}

std::string getMarketLink(std::string_view package) {
    return "appstream://" + EscapeUrl(package);
}

bool isOnline() {
    return Device::GetNetwork().IsOnline();
}

std::int64_t getMillisSinceBoot() {
    return Device::GetClock().SinceBoot().count();
}

void showToast(std::string_view text) {
    Log::Info(text);
}

int getVersionCode() {
    return Device::VersionCode();
}

} // namespace Lumafen::LmNative
