/*
 * Checks work that is put off to a later frame or second: countdowns, conditions, queued actions,
 * coroutines and two kinds of timer. Each piece of work adds its own mark to one string, so a
 * single comparison shows what ran, how often and in which order. Tests move time on with Step and
 * Run, and a time scale of 0 separates real-time work from game-time work.
 */
#include "engine/scene/Time.h"
#include "support/WorldTest.h"
#include "toolkit/scheduler/CoroutineMediator.h"
#include "toolkit/scheduler/CoroutineUtil.h"
#include "toolkit/scheduler/CustomUpdate.h"
#include "toolkit/scheduler/CustomWait.h"

using namespace Engine;
using namespace Utilities;

namespace {

class SchedulerTest : public WorldTest {
protected:
    Action Note(char mark) {
        return [this, mark] { mCalls += mark; };
    }

    std::shared_ptr<WaitUtil::CountdownEvent> Countdown(char mark, float seconds, int id = 0) {
        auto event = std::make_shared<WaitUtil::CountdownEvent>();
        event->id = id;
        event->waitTime = seconds;
        event->doSomething = [this, mark](float) { mCalls += mark; };
        // The event is returned so that a test can still change it after the start, as it shares
        // ownership.
        return WaitUtil::Start(event);
    }

    std::string mCalls;
};

TEST_F(SchedulerTest, WorksCountdownsThenConditionsLatestFirstThenOneQueuedAction) {
    WaitUtil::Enqueue(Note('q'));
    WaitUtil::Enqueue([] { throw std::runtime_error("broken"); });
    WaitUtil::Enqueue(Note('r'));
    WaitUtil::Start([] { return true; }, Note('a'));
    WaitUtil::Start(Note('b'), [] { return true; });
    Countdown('x', 0, 7);
    Countdown('1', 0);
    // Has the same id as 'x' and takes its place, so 'x' never runs. The id 0 does not replace:
    // two countdowns with it run side by side in the next test.
    Countdown('2', 0, 7);
    // One queued action runs a frame: 'q' in the first, the throwing one in the second. Its error
    // is logged and does not keep 'r' from running in the third.
    Step(2);
    EXPECT_EQ(mCalls, "12baq");
    EXPECT_TRUE(Logged("broken"));
    Step();
    EXPECT_EQ(mCalls, "12baqr");
    // With no work left the mediator switches itself off.
    EXPECT_FALSE(CoroutineMediator::instance().IsEnabled());
}

TEST_F(SchedulerTest, OnlyRealTimeWorkGoesOnWhileTheGameStands) {
    Time::SetScale(0);
    Countdown('g', 1);
    Countdown('r', 1)->unscaledTime = true;
    CoroutineUtil::StartCoroutine(CoroutineUtil::WaitForRealSeconds(0.5f, Note('w')));
    CoroutineUtil::StartCoroutine(CoroutineUtil::WaitForRealSeconds(0, Note('0')));
    // A wait of 0 ends within the call that starts it, before any frame has passed.
    EXPECT_EQ(mCalls, "0");
    Run(2);
    EXPECT_EQ(mCalls, "0wr");
    Time::SetScale(1);
    Run(1.1);
    EXPECT_EQ(mCalls, "0wrg");
}

TEST_F(SchedulerTest, ARestartingCountdownRepeatsUnlessItsBreakHolds) {
    bool broken = false;
    const auto event = Countdown('r', 1);
    event->autoRestart = true;
    event->breakCondition = [&] { return broken; };
    // Rounds end at 1 s and 2 s. The break then stops the third round halfway, and the remaining
    // time is back at the full second.
    Run(2.5);
    broken = true;
    Run(3);
    EXPECT_EQ(mCalls, "rr");
    EXPECT_EQ(event->Remain(), 1);
}

TEST_F(SchedulerTest, AnActionMayChangeTheListItRunsFrom) {
    const auto doomed = Countdown('x', 0);
    // Both are due in the same frame. This one runs first and removes the other, then starts 'n'
    // under its own id; 'n' must neither run in the same pass nor be lost when this one ends.
    Countdown('-', 0, 5)->doSomething = [&](float) {
        WaitUtil::RemoveTimeAction(doomed);
        Countdown('n', 0, 5);
    };
    Step();
    EXPECT_EQ(mCalls, "");
    Step(2);
    EXPECT_EQ(mCalls, "n");
}

TEST_F(SchedulerTest, CustomTimersRunBreakAndRepeat) {
    for (const bool detail : {true, false}) {
        mCalls.clear();
        CustomWait wait;
        CustomWait broken;
        CustomUpdate update;
        wait.needDetail = broken.needDetail = update.needDetail = detail;
        wait.time = broken.time = 1.5f;
        wait.onDone = Note('d');
        broken.breakCondition = [] { return true; };
        broken.onBreak = Note('b');
        broken.onDone = Note('x');
        update.interval = 1;
        update.onLateUpdate = Note('u');
        wait.Run();
        broken.Run();
        update.Run();
        Run(0.75);
        // Progress is kept up to date only when detail is asked for: 0.75 of 1.5 s is 0.5.
        EXPECT_NEAR(wait.progress, detail ? 0.5 : 0, 0.02);
        Run(1.5);
        update.Kill();
        Run(2);
        // The break comes first, then the update at 1 s, the wait at 1.5 s and the update at 2 s.
        // The kill at 2.25 s comes before a third update.
        EXPECT_EQ(mCalls, "budu");
        EXPECT_FALSE(wait.isWorking || broken.isWorking || update.isWorking);
    }
}

} // namespace
