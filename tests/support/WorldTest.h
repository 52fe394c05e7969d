#pragma once

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/MemoryDesktop.h"
#include "engine/device/MemorySettings.h"
#include "engine/device/SimulatedClock.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

// A test with a world of its own, on simulated clocks and stored settings in memory, with the game's log switched on.
class WorldTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    WorldTest();

    // Runs in every new world, the first included: the place to start what a test is about.
    virtual void OnWorldStarted() {}
    void SetUp() override { OnWorldStarted(); }
    // Ends the world while the members of a derived fixture are still there.
    void TearDown() override { mWorld.reset(); }

    Engine::World& World() { return *mWorld; }
    Engine::Object& Scene() { return mWorld->Scene(); }

    // These move the clocks along with the frames.
    void Step(int frames = 1, float secondsEach = FRAME);
    void Run(double seconds);
    // False if the condition does not hold within that much simulated time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
    // For what waits on another thread or a socket: runs frames of no duration, for up to twenty real seconds.
    bool AwaitOutside(const std::function<bool()>& condition);

    // Ends the world without notice, so that whatever was not flushed is lost, and starts a new one on the same
    // settings and clocks. `meanwhile` runs between the two.
    void Restart(const Engine::Action& meanwhile = {});

    // Whether any line so far contains that text.
    bool Logged(std::string_view text) const;
    void ClearLog();

    const std::shared_ptr<Engine::SimulatedClock> mClock = std::make_shared<Engine::SimulatedClock>();
    const std::shared_ptr<Engine::MemorySettings> mSettings = std::make_shared<Engine::MemorySettings>();
    const std::shared_ptr<Engine::MemoryDesktop> mDesktop = std::make_shared<Engine::MemoryDesktop>();
    std::vector<std::string> mLog;    // every line
    std::vector<std::string> mErrors; // the errors among them

private:
    void StartWorld();
    void OnLog(Engine::Log::Level level, std::string_view line);

    Engine::Log::Listener mLogListener;
    std::optional<Engine::World> mWorld;
};
