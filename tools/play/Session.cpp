/*
 * Sets up the devices, starts the game and moves it on frame by frame. Time passes through
 * RunFrames, which advances the clock and steps the world together; the waiting and input methods
 * are built on it, while GoAway moves the clock alone. The clock is read from the data folder at
 * the start and written back at the end, so a later run on that folder goes on in time. The folder
 * is the first member and so is destroyed last, after the world.
 */
#include "play/Session.h"

#include "app/Game.h"
#include "core/settings/DevSetting.h"
#include "engine/device/Device.h"
#include "engine/device/MemoryDesktop.h"
#include "engine/device/system/Descriptor.h"
#include "engine/device/system/NewFile.h"
#include "engine/device/system/Why.h"
#include "engine/graphics/Screen.h"
#include "engine/math/Random.h"
#include "services/standins/StandIns.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <fstream>

using namespace Engine;
using std::chrono::microseconds;

namespace Play {

Session::Folder::Folder(const std::filesystem::path& wanted) : path(wanted), isTemporary(wanted.empty()) {
    if (!isTemporary)
        return;
    // mkdtemp overwrites the six X's in place, so it needs a string that can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "pellbolt-play-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

Session::Folder::~Folder() {
    // The error code keeps remove_all from throwing out of a destructor.
    if (std::error_code ignored; isTemporary)
        std::filesystem::remove_all(path, ignored);
}

Session::Session(const Options& options)
    : mFolder(options.dataFolder),
      mErrorCounter([this](Log::Level level, std::string_view) { mErrors += level == Log::Level::Error; }) {
    Device::InstallSystem(mFolder.path);
    Device::Install(std::make_shared<MemoryDesktop>());
    Device::Install(mClock);
    // Without a readable file holding both numbers, the clock keeps the times it was made with.
    if (std::int64_t sinceBoot = 0, universal = 0; std::ifstream(ClockFile()) >> sinceBoot >> universal) {
        mClock->sinceBoot = microseconds(sinceBoot);
        mClock->universal = std::chrono::sys_time<microseconds>(microseconds(universal));
    }
    Screen::SetSize(options.size);
    Random::Default() = Random(options.seed);
    // The game reports its errors only while its log is on.
    Lumafen::DevSetting::instance().profile.enableLog = true;
    Pellbolt::StandIns::SetAdMode(Pellbolt::StandIns::AdMode::Ready);
    Pellbolt::StartGame();
}

// Runs after a kill as well, so the clock is kept even then. A failure is only logged, since a
// destructor must not throw.
Session::~Session() {
    const std::string clock =
        fmt::format("{} {}", mClock->sinceBoot.count(), mClock->universal.time_since_epoch().count());
    const Descriptor folder(::open(mFolder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name = ClockFile().filename();
    if (!folder.IsOpen())
        Log::Error(fmt::format("could not open {}: {}", mFolder.path.string(), Why(errno)));
    else if (const auto failure = WriteNewFile(folder.Number(), mFolder.path, name, name + ".new", clock))
        Log::Error(failure->line);
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        ++mFrames;
        mClock->Advance(1.0 / FRAMES_PER_SECOND);
        // Under an overlay the world steps even while paused, because the overlay is what ends the
        // pause. Frames and clock count in either case.
        if (!mWorld.IsPaused() || mWorld.Overlay())
            mWorld.Step(1.0f / FRAMES_PER_SECOND);
    }
}

void Session::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and runs one, and 0.005 s runs none.
    RunFrames(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. From time 0, a limit of 2 s allows 120 frames.
    for (const double limit = Seconds() + seconds; !condition(); RunFrames(1))
        if (Seconds() >= limit)
            return false;
    return true;
}

void Session::Send(InputEvent event) {
    Input::Instance().Post(std::move(event));
    RunFrames(1);
}

void Session::Tap(Vec2 point) {
    // Press and release get a frame each, so a tap takes two frames.
    Send({InputEvent::Kind::Press, point});
    Send({InputEvent::Kind::Release, point});
}

// An overlay has paused the game already, and resumes it itself.
void Session::SetPaused(bool paused) {
    mWorld.NotifyFocus(!paused);
    if (!mWorld.Overlay())
        mWorld.NotifyPause(paused);
}

void Session::GoAway(double seconds) {
    SetPaused(true);
    // The clock jumps in one go without a frame, so Seconds() does not count the time away.
    mClock->Advance(seconds);
    SetPaused(false);
}

void Session::Shoot(const std::filesystem::path& file) {
    // Made at the first shot, so a run that takes none never builds one.
    if (!mPhotographer)
        mPhotographer = std::make_unique<Photographer>();
    mPhotographer->SavePng(file);
}

void Session::Quit() {
    mWorld.NotifyQuit();
}

} // namespace Play
