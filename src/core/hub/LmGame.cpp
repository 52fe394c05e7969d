/*
 * Runs the hub as a single component: Instance finds or creates it, Init builds its two managers
 * once, and OnUpdate drives the timers and then the handlers. Unregistering a handler only empties
 * its entry, and the next OnUpdate erases it before walking the list.
 */
#include "core/hub/LmGame.h"

#include "core/time/TimeManager.h"
#include "core/time/TimerTaskManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Lumafen {

using namespace Engine;

namespace {

constexpr int FRAME_RATE = 60;

} // namespace

// Defined here, where TimeManager and TimerTaskManager are complete types, as the unique_ptr
// members need.
LmGame::LmGame() = default;
LmGame::~LmGame() = default;

Handle<LmGame>& LmGame::Known() {
    return Shared<Handle<LmGame>>();
}

LmGame& LmGame::Instance() {
    Handle<LmGame>& hub = Known();
    if (!hub)
        hub = World::Current().Find<LmGame>();
    if (!hub)
        hub = &World::Current().Persistent().AddChild("LmGame").Add<LmGame>();
    return *hub;
}

void LmGame::Init() {
    if (std::exchange(mInitialized, true))
        return;
    World::Current().SetFrameRate(FRAME_RATE);
    mTimeManager = std::make_unique<TimeManager>(*this);
    mTimerTaskManager = std::make_unique<TimerTaskManager>(*this);
}

TimeManager& LmGame::GetTimeManager() {
    Init();
    return *mTimeManager;
}

TimerTaskManager& LmGame::GetTimerTaskManager() {
    Init();
    return *mTimerTaskManager;
}

void LmGame::unregisterUpdateHandler(const IUpdateHander* handler) {
    // Only emptied, since the list may be in the middle of its walk.
    const auto found = std::ranges::find_if(mUpdateHandlers, [handler](const Registration& each) {
        // A dead handler's address may have been reused, so its stale entry must not be taken for
        // the live one.
        return each.handler == handler && each.life.IsAlive();
    });
    if (found != mUpdateHandlers.end())
        *found = {};
}

// A second hub destroys its whole object, not just this component.
void LmGame::OnCreated() {
    if (!Known())
        Known() = this;
    else if (Known() != this)
        Owner().Destroy();
}

void LmGame::OnUpdate() {
    const float seconds = Time::RealDelta();
    mTimerTaskManager->update(seconds);
    std::erase_if(mUpdateHandlers, [](const Registration& each) { return !each.life.IsAlive(); });
    // Going backwards by index keeps the walk valid when a handler registers another: the new one
    // lands past the current position and waits for the next frame.
    for (std::size_t i = mUpdateHandlers.size(); i-- > 0;)
        if (mUpdateHandlers[i].life.IsAlive())
            mUpdateHandlers[i].handler->onManagedUpdated(seconds);
}

void LmGame::OnAppFocus(bool focused) {
    // Before Init, mTimeManager is still null.
    if (mInitialized)
        mTimeManager->onApplicationFocus(focused);
}

void LmGame::OnAppPause(bool paused) {
    if (mInitialized)
        mTimeManager->onApplicationPause(paused);
}

} // namespace Lumafen
