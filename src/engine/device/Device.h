#pragma once

#include "engine/device/Clock.h"
#include "engine/device/Desktop.h"
#include "engine/device/Network.h"
#include "engine/device/StoredSettings.h"

#include <filesystem>

// The computer that the world runs on. A fresh world touches nothing outside itself: its clocks are simulated, its
// settings and its desktop are in memory, and it is offline.
namespace Engine::Device {

Clock& GetClock();
StoredSettings& GetSettings();
Network& GetNetwork();
Desktop& GetDesktop();

// Each replaces one service for as long as the world lives.
void Install(std::shared_ptr<Clock> clock);
void Install(std::shared_ptr<StoredSettings> settings);
void Install(std::shared_ptr<Network> network);
void Install(std::shared_ptr<Desktop> desktop);
// Installs the real ones. Throws, with a line for the user, when the folder is unusable or another game holds it.
void InstallSystem(const std::filesystem::path& dataFolder);

// $XDG_DATA_HOME/NAME, or what stands for it. Throws when the user has no home.
std::filesystem::path DefaultDataFolder(std::string_view name);

// Where files other than the stored settings belong; empty in a world that is to write none.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

std::string Model();
std::string OperatingSystem();
// The same on every start on this computer, without giving its machine id away.
std::string UniqueId();
// The game's version, such as "1.2.3", and the same as a number that grows: 10203.
std::string Version();
int VersionCode();

// A desktop has nothing to shake.
inline void Vibrate() {}

} // namespace Engine::Device
