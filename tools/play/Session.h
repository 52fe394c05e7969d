#pragma once

#include "engine/base/Log.h"
#include "engine/device/SimulatedClock.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/window/Photographer.h"

#include <atomic>
#include <filesystem>

namespace Play {

// One run of the real game without a window, on simulated clocks.
class Session {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Options {
        std::filesystem::path dataFolder; // empty for a temporary one
        std::uint64_t seed = 1;
        Engine::Vec2 size{720, 1560};
    };

    explicit Session(const Options& options);
    ~Session();

    // While the app is paused only the clocks move.
    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    // Of the frames run so far.
    double Seconds() const { return static_cast<double>(mFrames) / FRAMES_PER_SECOND; }

    // Posts the event and runs the frame that takes it.
    void Send(Engine::InputEvent event);
    void Tap(Engine::Vec2 point);

    void SetPaused(bool paused);
    void GoAway(double seconds);
    Engine::SimulatedClock& Clock() { return *mClock; }

    void Shoot(const std::filesystem::path& file);
    int Errors() const { return mErrors; }
    // As the app quits; without this, the run ends as if it were killed.
    void Quit();

private:
    // Removes a folder that was made for this run.
    struct Folder {
        explicit Folder(const std::filesystem::path& wanted);
        ~Folder();

        std::filesystem::path path;
        bool isTemporary;
    };

    std::filesystem::path ClockFile() const { return mFolder.path / "play-clock.txt"; }

    Folder mFolder;
    std::atomic<int> mErrors = 0;
    Engine::Log::Listener mErrorCounter;
    std::shared_ptr<Engine::SimulatedClock> mClock = std::make_shared<Engine::SimulatedClock>();
    Engine::World mWorld;
    std::unique_ptr<Engine::Photographer> mPhotographer;
    std::int64_t mFrames = 0;
};

} // namespace Play
