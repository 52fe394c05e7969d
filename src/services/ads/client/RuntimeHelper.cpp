#include "services/ads/client/RuntimeHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

using namespace Engine;

namespace Utilities::Services::Ads {
namespace {

using Callbacks = std::vector<RuntimeHelper::Callback>;

struct State {
    std::atomic<RuntimeHelper*> instance = nullptr;
    std::mutex queueLock;
    std::vector<Action> queue;
    // Spares the frames without work the lock.
    std::atomic<bool> isQueueEmpty = true;
    Callbacks focusCallbacks;
    Callbacks pauseCallbacks;
};

void AddOnce(Callbacks& callbacks, const RuntimeHelper::Callback& callback) {
    if (callback && std::ranges::count(callbacks, callback) == 0)
        callbacks.push_back(callback);
}

// Over a copy, since a callback may remove itself.
void CallEach(Callbacks callbacks, bool flag, std::string_view notice) {
    for (const RuntimeHelper::Callback& callback : callbacks) {
        try {
            (*callback)(flag);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("A callback for the {} event failed: {}", notice, error.what()));
        }
    }
}

} // namespace

void RuntimeHelper::Init() {
    if (!IsInitialized())
        Shared<State>().instance = &World::Current().Persistent().AddChild("RuntimeHelper").Add<RuntimeHelper>();
}

bool RuntimeHelper::IsInitialized() {
    return Shared<State>().instance != nullptr;
}

RuntimeHelper& RuntimeHelper::Instance() {
    Init();
    return *Shared<State>().instance;
}

void RuntimeHelper::DestroyProxy() {
    State& state = Shared<State>();
    if (IsInitialized() && state.isQueueEmpty && state.focusCallbacks.empty() && state.pauseCallbacks.empty())
        state.instance.exchange(nullptr)->Owner().Destroy();
}

void RuntimeHelper::RunOnMainThread(Action action) {
    if (!action)
        throw std::invalid_argument("action");
    if (!IsInitialized()) {
        Log::Error("Using RunOnMainThread without initializing Helper.");
        return;
    }
    State& state = Shared<State>();
    const std::scoped_lock lock(state.queueLock);
    state.queue.push_back(std::move(action));
    state.isQueueEmpty = false;
}

void RuntimeHelper::OnUpdate() {
    State& state = Shared<State>();
    if (state.isQueueEmpty)
        return;
    std::vector<Action> due;
    {
        const std::scoped_lock lock(state.queueLock);
        due.swap(state.queue);
        state.isQueueEmpty = true;
    }
    for (const Action& action : due)
        action();
}

void RuntimeHelper::AddFocusCallback(const Callback& callback) {
    AddOnce(Shared<State>().focusCallbacks, callback);
}

void RuntimeHelper::AddPauseCallback(const Callback& callback) {
    AddOnce(Shared<State>().pauseCallbacks, callback);
}

bool RuntimeHelper::RemoveFocusCallback(const Callback& callback) {
    return std::erase(Shared<State>().focusCallbacks, callback) > 0;
}

bool RuntimeHelper::RemovePauseCallback(const Callback& callback) {
    return std::erase(Shared<State>().pauseCallbacks, callback) > 0;
}

void RuntimeHelper::OnAppFocus(bool focused) {
    CallEach(Shared<State>().focusCallbacks, focused, "focus");
}

void RuntimeHelper::OnAppPause(bool paused) {
    CallEach(Shared<State>().pauseCallbacks, paused, "pause");
}

void RuntimeHelper::OnDisabled() {
    if (Shared<State>().instance == this)
        Shared<State>().instance = nullptr;
}

} // namespace Utilities::Services::Ads
