/*
 * Chooses the real devices of the computer and the folder that the data lives in.
 */
#include "engine/base/Refusal.h"
#include "engine/device/Device.h"
#include "engine/device/system/FileSettings.h"
#include "engine/device/system/SystemClock.h"
#include "engine/device/system/SystemDesktop.h"
#include "engine/device/system/SystemNetwork.h"

#include <cstdlib>

namespace Engine::Device {

void InstallSystem(const std::filesystem::path& dataFolder) {
    // First, as it throws when the folder cannot be used, and then none of the lines below has
    // taken effect.
    Install(std::make_shared<FileSettings>(dataFolder));
    Install(std::make_shared<SystemClock>());
    Install(std::make_shared<SystemNetwork>());
    Install(std::make_shared<SystemDesktop>());
    SetDataFolder(dataFolder);
}

std::filesystem::path DefaultDataFolder(std::string_view name) {
    // A relative path is passed over, as it would depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / name;
    throw Refusal(Refusal::Kind::NoDataFolder, {});
}

} // namespace Engine::Device
