/*
 * Drives a world frame by frame on a simulated clock, so minutes of game time pass without real
 * waiting. The constructor starts the first world and Restart each later one, while the clock,
 * settings, desktop and collected log stay the same objects throughout. Log lines reach the test
 * through the listener, which outlives the worlds as well.
 */
#include "support/WorldTest.h"

#include "engine/assets/Resources.h"

#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

WorldTest::WorldTest() : mLogListener(std::bind_front(&WorldTest::OnLog, this)) {
    StartWorld();
}

void WorldTest::StartWorld() {
    mWorld.emplace();
    Device::Install(mClock);
    Device::Install(mSettings);
    Device::Install(mDesktop);
    Resources::ReplaceText("DevSetting", R"({"profile": {"enableLog": true}})");
}

void WorldTest::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        mClock->Advance(secondsEach);
        mWorld->Step(secondsEach);
    }
}

void WorldTest::Run(double seconds) {
    // Rounded, as FRAME is slightly more than 1/60: 0.35 seconds give 20.999999 frames, which a
    // plain cast would cut to 20 instead of 21.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += FRAME) {
        // The condition is tested before the limit, so one that comes true in the last frame still
        // counts.
        if (waited >= seconds)
            return false;
        Step();
    }
    return true;
}

bool WorldTest::AwaitOutside(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // A frame of no duration lets the world take in results while its clocks stand still; the
        // sleep leaves real time for the other side.
        Step(1, 0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void WorldTest::Restart(const Action& meanwhile) {
    mWorld.reset();
    mSettings->Reopen();
    if (meanwhile)
        meanwhile();
    StartWorld();
    // The first world gets this call from SetUp, because a virtual call in the constructor would
    // not reach the derived fixture.
    OnWorldStarted();
}

bool WorldTest::Logged(std::string_view text) const {
    return std::ranges::any_of(mLog, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void WorldTest::ClearLog() {
    mLog.clear();
    mErrors.clear();
}

void WorldTest::OnLog(Log::Level level, std::string_view line) {
    mLog.emplace_back(line);
    if (level == Log::Level::Error)
        mErrors.emplace_back(line);
}
