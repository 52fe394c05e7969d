/*
 * Runs actions posted to the main thread from other threads, from the main thread itself and with
 * a delay, as well as workers started by RunAsync. Initialize is called once the world has
 * started, before any action is posted. Queued actions run as the world steps, so the checks step
 * or wait before they look.
 */
#include "core/hub/ThreadControl.h"

#include "engine/scene/Time.h"
#include "support/WorldTest.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

class ThreadControlTest : public WorldTest {
protected:
    void OnWorldStarted() override { ThreadControl::Initialize(); }
};

TEST_F(ThreadControlTest, RunsEachThreadsActionsInOrderOnTheMainThread) {
    constexpr int THREADS = 6;
    constexpr int POSTS = 500;
    const auto mainThread = std::this_thread::get_id();
    // The actions touch these counters only on the main thread, so they need no lock. Order is
    // expected within one posting thread, not between threads.
    std::vector<int> next(THREADS);
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < THREADS; ++thread)
        posters.emplace_back([&, thread] {
            for (int i = 0; i < POSTS; ++i)
                ThreadControl::QueueOnMainThread([&, thread, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next[thread]++, i);
                });
        });
    EXPECT_TRUE(AwaitOutside([&] { return std::ranges::count(next, POSTS) == THREADS; }));
}

TEST_F(ThreadControlTest, GoesOnAfterAFailureAndLeavesNewActionsForTheNextFrame) {
    int stage = 0;
    ThreadControl::QueueOnMainThread([] { throw std::runtime_error("broken"); });
    ThreadControl::QueueOnMainThread([&] {
        stage = 1;
        ThreadControl::QueueOnMainThread([&] { stage = 2; });
    });
    Step();
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(Logged("broken"));
    Step();
    EXPECT_EQ(stage, 2);
}

TEST_F(ThreadControlTest, DelaysByGameTime) {
    int runs = 0;
    ThreadControl::QueueOnMainThread([&] { ++runs; }, 2);
    // Game time adds up to 1.9 + 0 + 0.2 = 2.1 seconds; the five at scale 0 do not count.
    Run(1.9);
    Engine::Time::SetScale(0);
    Run(5);
    EXPECT_EQ(runs, 0);
    Engine::Time::SetScale(1);
    Run(0.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(ThreadControlTest, TheNewestWinsAndOutlivesItsScene) {
    const Engine::Handle<ThreadControl> older = ThreadControl::Current();
    const ThreadControl& newer = Scene().AddChild("Newer").Add<ThreadControl>();
    Step();
    EXPECT_FALSE(older);
    EXPECT_EQ(ThreadControl::Current(), &newer);
    EXPECT_TRUE(newer.Owner().IsWithin(World().Persistent()));
}

TEST_F(ThreadControlTest, ANinthWorkerWaitsAndTheWorldsEndWaitsForAll) {
    std::atomic<int> finished = 0;
    for (int i = 0; i < ThreadControl::maxThreads; ++i)
        ThreadControl::RunAsync([&] {
            std::this_thread::sleep_for(100ms);
            ThreadControl::QueueOnMainThread([] {});
            ++finished;
            throw std::runtime_error("dropped");
        });
    // Finding at least one finished worker shows that this one had to wait for a free place.
    ThreadControl::RunAsync([&] { EXPECT_GT(finished++, 0); });
    // The workers use a local of this test, so the world may not end before they do. Queueing from
    // a worker must not block during that wait.
    Restart();
    EXPECT_EQ(finished, ThreadControl::maxThreads + 1);
    EXPECT_FALSE(Logged("dropped"));
}

} // namespace
