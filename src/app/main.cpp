/*
 * Turns the command line into a running game and its outcome into an exit code. main prepares the
 * process, Run reads the options, and Play sets up the screen, the random source and the device
 * before it opens the window and starts the game. RunReportingFailure wraps the whole run, while
 * RefuseAnyFailure wraps Play alone.
 */
#include "app/ClosingSave.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Process.h"
#include "app/RefusalBox.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Refusal.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

#include <cstdio>
#include <random>

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr Vec2 DEFAULT_SIZE{720, 1280};
constexpr const char* USAGE = R"(Usage: pellbolt [OPTION]...

  --data-dir DIR   where the save lives (default: $XDG_DATA_HOME/pellbolt)
  --size WxH       the portrait screen, from 9:19.5 to 3:4 (default: 720x1280)
  --version        print the version
  --help           print this)";

// Fails when the last save did not reach the disk.
int Play(const std::filesystem::path& dataFolder, Vec2 size) {
    Resources::Root();
    World world;
    Screen::SetSize(size);
    // Reseeded on each run and before StartGame, so that the draws of one run do not repeat those
    // of the last.
    Random::Default() = Random(std::random_device()());
    Device::InstallSystem(dataFolder);

    Window window(world, "Pellbolt");
    if (const Sprite* icon = Sprites::Get("icon"))
        window.SetIcon(*icon);
    StartGame();
    window.Run();
    // This can only report a failure by throwing, because the line after it returns 0 in any case.
    CheckTheClosingSave();
    return 0;
}

// The folder is a reference to main's variable, so that the failure box there gets the folder
// chosen here.
int Run(CommandLine arguments, std::filesystem::path& dataFolder) {
    Vec2 size = DEFAULT_SIZE;
    // Options apply from left to right, so a repeated one keeps its last value. The version and
    // the help end the run at once, with 0, or with 1 when puts returns a negative number.
    while (const auto option = arguments.Next()) {
        if (option == "--data-dir")
            dataFolder = arguments.Value();
        else if (option == "--size")
            size = arguments.ScreenSize();
        else if (option == "--version")
            return std::puts(("pellbolt " + Device::Version()).c_str()) < 0;
        else if (option == "--help")
            return std::puts(USAGE) < 0;
        else
            arguments.RejectLast();
    }
    if (dataFolder.empty())
        dataFolder = Device::DefaultDataFolder("pellbolt");
    // Whatever stops the game from here on is told in the box too, since a game started from the desktop's menu would
    // otherwise just vanish. Mistakes above are the terminal's.
    return RefuseAnyFailure([&] { return Play(dataFolder, size); });
}

} // namespace

int main(int argc, char** argv) {
    if (!PrepareTheProcess())
        return 1;
    std::filesystem::path dataFolder;
    return RunReportingFailure(
        "pellbolt",
        [&] {
            return Run({argc, argv}, dataFolder);
        },
        [&](const std::exception& failure) { ShowRefusal(failure, dataFolder); });
}
