#pragma once

#include "engine/scene/Component.h"

#include <atomic>

// The one bridge between threads: actions posted from anywhere run on the main thread in the next frame. One that
// throws is logged, and the others go on.
class ThreadControl : public Engine::Component {
public:
    static constexpr int maxThreads = 8;

    // Creates the dispatcher, once. The first use of this class must come from the main thread.
    static void Initialize();
    // Null once the dispatcher has been disabled; what is posted from then on never runs.
    static ThreadControl* Current();

    static void QueueOnMainThread(Engine::Action action);
    // After that much game time. With a delay it is for the main thread only.
    static void QueueOnMainThread(Engine::Action action, float seconds);

    // Runs the action on another thread and drops its failure. Blocks while `maxThreads` of them are running. The end
    // of the world waits for them all.
    static void RunAsync(Engine::Action action);

private:
    static void RunAction(Engine::Action action);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static inline std::atomic<int> numThreads = 0;
};
