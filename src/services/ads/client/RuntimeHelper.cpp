/*
 * Carries work from any thread to the main one and hands the app's focus and pause notices to
 * registered callbacks. Actions wait in a locked queue until the next update takes them all out
 * and runs them. The state lives apart from the component, so static calls work before the helper
 * exists, and there is a separate state for when no world is running. Init has to come before
 * anything is queued.
 */
#include "services/ads/client/RuntimeHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

using namespace Engine;

namespace Utilities::Services::Ads {
namespace {

using Callbacks = std::vector<RuntimeHelper::Callback>;

struct State {
    std::atomic<RuntimeHelper*> mInstance = nullptr;
    // Guards mToMainThreadQueue alone. The callback lists have no lock and belong to the main
    // thread.
    std::mutex queueLock;
    std::vector<Action> mToMainThreadQueue;
    // Spares the frames without work the lock.
    std::atomic<bool> mIsToMainThreadQueueEmpty = true;
    Callbacks mFocusCallbackQueue;
    Callbacks mPauseCallbackQueue;
    std::atomic<bool> mIsDummy = false;
};

// Apart from the world's, so that a dummy is never taken for the helper of a game that starts later.
State& Current() {
    static State withoutWorld;
    return World::Exists() ? Shared<State>() : withoutWorld;
}

void AddOnce(Callbacks& callbacks, const RuntimeHelper::Callback& callback) {
    // An empty pointer is ignored. Pointers are compared, not functions, so two callbacks made
    // from the same lambda both count.
    if (callback && std::ranges::count(callbacks, callback) == 0)
        callbacks.push_back(callback);
}

// Over a copy, since a callback may remove itself.
void CallEach(Callbacks callbacks, bool flag, std::string_view notice) {
    // The copies keep the callbacks alive during the loop, and one removed by an earlier callback
    // is still called this time.
    for (const RuntimeHelper::Callback& callback : callbacks) {
        try {
            (*callback)(flag);
        } catch (const std::exception& error) {
            // One callback that throws does not keep the rest from being told.
            Log::Error(fmt::format("A callback for the {} event failed: {}", notice, error.what()));
        }
    }
}

} // namespace

void RuntimeHelper::Init() {
    if (IsInitialized())
        return;
    State& state = Current();
    state.mIsDummy = !World::Exists();
    if (state.mIsDummy) {
        // A static object that belongs to no world, which is why DestroyProxy must not destroy it.
        static RuntimeHelper dummy;
        state.mInstance = &dummy;
    } else {
        state.mInstance = &World::Current().Persistent().AddChild("RuntimeHelper").Add<RuntimeHelper>();
    }
}

bool RuntimeHelper::IsInitialized() {
    return Current().mInstance != nullptr;
}

RuntimeHelper& RuntimeHelper::Instance() {
    Init();
    return *Current().mInstance;
}

void RuntimeHelper::DestroyProxy() {
    State& state = Current();
    // Pending work keeps the helper alive, since without it nobody would run the queue or pass on
    // the notices.
    if (!state.mIsToMainThreadQueueEmpty || !state.mFocusCallbackQueue.empty() || !state.mPauseCallbackQueue.empty())
        return;
    // The pointer is cleared before Destroy, so OnDisabled then finds nothing left to clear.
    if (RuntimeHelper* helper = state.mInstance.exchange(nullptr); helper && !state.mIsDummy)
        helper->Owner().Destroy();
}

RoutineHandle RuntimeHelper::RunCoroutine(Routine routine) {
    RuntimeHelper& helper = Instance();
    // For a dummy the routine is dropped and the handle is empty.
    return Current().mIsDummy ? RoutineHandle() : helper.StartRoutine(std::move(routine));
}

void RuntimeHelper::RunOnMainThread(Action action) {
    if (!action)
        throw std::invalid_argument("action");
    State& state = Current();
    if (state.mIsDummy)
        return;
    // Reports and drops the action where it could have called Init, because creating the component
    // belongs to the main thread and this may be another.
    if (!IsInitialized()) {
        Log::Error("Using RunOnMainThread without initializing Helper.");
        return;
    }
    const std::scoped_lock lock(state.queueLock);
    state.mToMainThreadQueue.push_back(std::move(action));
    // Set while the lock is held, so that the flag and the queue change together.
    state.mIsToMainThreadQueueEmpty = false;
}

void RuntimeHelper::OnUpdate() {
    State& state = Current();
    // Read without the lock. An action queued just after this test waits for the next frame.
    if (state.mIsToMainThreadQueueEmpty)
        return;
    std::vector<Action> localToMainThreadQueue;
    {
        const std::scoped_lock lock(state.queueLock);
        // Swapped out so that the actions run with the lock released. One that calls
        // RunOnMainThread again does not block, and its new action runs on the next update.
        localToMainThreadQueue.swap(state.mToMainThreadQueue);
        state.mIsToMainThreadQueueEmpty = true;
    }
    for (const Action& action : localToMainThreadQueue)
        action();
}

void RuntimeHelper::AddFocusCallback(const Callback& callback) {
    AddOnce(Current().mFocusCallbackQueue, callback);
}

void RuntimeHelper::AddPauseCallback(const Callback& callback) {
    AddOnce(Current().mPauseCallbackQueue, callback);
}

bool RuntimeHelper::RemoveFocusCallback(const Callback& callback) {
    // True if the callback was registered. It must be the same pointer that was added.
    return std::erase(Current().mFocusCallbackQueue, callback) > 0;
}

bool RuntimeHelper::RemovePauseCallback(const Callback& callback) {
    return std::erase(Current().mPauseCallbackQueue, callback) > 0;
}

void RuntimeHelper::OnAppFocus(bool focused) {
    CallEach(Current().mFocusCallbackQueue, focused, "focus");
}

void RuntimeHelper::OnAppPause(bool paused) {
    CallEach(Current().mPauseCallbackQueue, paused, "pause");
}

void RuntimeHelper::OnDisabled() {
    // Compares first, so a helper that goes away late does not clear a newer one.
    if (Current().mInstance == this)
        Current().mInstance = nullptr;
}

} // namespace Utilities::Services::Ads
