/*
 * Carries work between threads through two locked lists in shared state: one for the next update,
 * one for actions with a due time. Posting appends to a list, and the current component takes what
 * is ready in its update and runs it there, outside the locks. Work going the other way gets a
 * detached thread, counted in an atomic so that the number stays capped and teardown can wait for
 * zero. A component created later takes over from the earlier one.
 */
#include "core/hub/ThreadControl.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <mutex>
#include <thread>

using namespace Engine;

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{1};

struct DelayedQueueItem {
    double time;
    Action action;
};

// The world's rather than the component's, so that no thread posts into a dispatcher that is being replaced.
struct Queues {
    std::atomic<bool> initialized = false;
    ThreadControl* _current = nullptr;
    std::mutex actionsLock;
    std::vector<Action> _actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> _delayed;

    // Empties the list under the lock and leaves the running to the caller. An action that posts
    // another therefore does not deadlock, and the new one waits for the next update.
    std::vector<Action> TakeActions() {
        const std::scoped_lock lock(actionsLock);
        return std::exchange(_actions, {});
    }

    // Due actions come out in the order they were posted, not by time. Both passes rely on
    // Time::Now() giving the same answer: an item falling due between them would be erased without
    // having run.
    std::vector<Action> TakeDue() {
        const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
        const std::scoped_lock lock(delayedLock);
        std::vector<Action> due;
        for (DelayedQueueItem& item : _delayed)
            if (isDue(item))
                due.push_back(std::move(item.action));
        std::erase_if(_delayed, isDue);
        return due;
    }
};

void RunGuarded(const std::vector<Action>& actions, bool nameType) {
    for (const Action& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(nameType ? fmt::format("{} ({})", error.what(), FullTypeName(typeid(error))) : error.what());
        } catch (...) {
            Log::Error("A queued action failed");
        }
    }
}

} // namespace

void ThreadControl::Initialize() {
    // The world is tested first, so a call made before there is one leaves the flag unset and a
    // later call can still create the component.
    if (World::Exists() && !Shared<Queues>().initialized.exchange(true))
        World::Current().Persistent().AddChild("ThreadControl").Add<ThreadControl>();
}

ThreadControl* ThreadControl::Current() {
    Initialize();
    return Shared<Queues>()._current;
}

void ThreadControl::QueueOnMainThread(Action action) {
    QueueOnMainThread(std::move(action), 0);
}

void ThreadControl::QueueOnMainThread(Action action, float seconds) {
    Initialize();
    Queues& queues = Shared<Queues>();
    // The lock is picked by the same test as the list below, and the two must agree.
    const std::scoped_lock lock(seconds == 0 ? queues.actionsLock : queues.delayedLock);
    if (seconds == 0)
        queues._actions.push_back(std::move(action));
    else
        queues._delayed.push_back({Time::Now() + seconds, std::move(action)});
}

void ThreadControl::RunAsync(Action action) {
    Initialize();
    // A slot is claimed in one atomic step before the thread starts. If two callers both read 7,
    // one raises it to 8 and the other fails, sleeps and reads again.
    for (int running = numThreads; running >= maxThreads || !numThreads.compare_exchange_strong(running, running + 1);
         running = numThreads)
        std::this_thread::sleep_for(POLL_INTERVAL);
    std::thread(RunAction, std::move(action)).detach();
}

void ThreadControl::RunAction(Action action) {
    try {
        // Taken out, so that what it captured is gone before it counts as finished.
        std::exchange(action, nullptr)();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Nobody waits for the outcome.
    }
    // Reached after a throw too. A slot that was not given back would hold up RunAsync and
    // OnDestroyed.
    --numThreads;
}

void ThreadControl::OnCreated() {
    Queues& queues = Shared<Queues>();
    // Covers a component that was not made by Initialize, so that the next call does not add a
    // second.
    queues.initialized = true;
    // The pointer must change before the older owner is destroyed: the older OnDisabled then no
    // longer finds itself in `_current` and leaves the new value alone.
    if (ThreadControl* older = std::exchange(queues._current, this))
        older->Owner().Destroy();
    if (Object& persistent = World::Current().Persistent(); !Owner().IsWithin(persistent))
        Owner().SetParent(persistent);
}

void ThreadControl::OnUpdate() {
    Queues& queues = Shared<Queues>();
    if (queues._current != this)
        return;
    RunGuarded(queues.TakeActions(), true);
    RunGuarded(queues.TakeDue(), false);
}

void ThreadControl::OnDisabled() {
    if (Queues& queues = Shared<Queues>(); queues._current == this)
        queues._current = nullptr;
}

// With a successor in `_current` the queues stay in use, so a replaced component does not wait.
void ThreadControl::OnDestroyed() {
    // They may still post, and the queues are about to go.
    while (!Shared<Queues>()._current && numThreads > 0)
        std::this_thread::sleep_for(POLL_INTERVAL);
}
