/*
 * Runs coroutines on components and checks when they advance and what ends them. Counter's
 * routines raise its count at each step, so the count tells how far they came. The frames of Step
 * last a sixtieth of a second.
 */
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

struct Counter : Component {
    Routine IECount() {
        for (;;) {
            if (++count == stopAt)
                handle.Stop();
            co_await NextFrame();
        }
    }

    Routine IEWaitFor(Wait wait) {
        co_await wait;
        ++count;
    }

    Routine IEInTurn() {
        co_await IEWaitFor(RealSeconds(1));
        co_await IEWaitFor(Seconds(1));
        co_await Until([this] { return count == 10; });
        ++count;
    }

    int count = 0;
    int stopAt = -1;
    RoutineHandle handle;
};

class RoutineTest : public WorldTest {
protected:
    Counter& counter = Scene().AddChild("counter").Add<Counter>();
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndARoutineCanStopItself) {
    counter.stopAt = 3;
    // The first step runs inside StartRoutine, before handle is assigned, so a routine can stop
    // itself through handle from its second step on.
    counter.handle = counter.StartRoutine(counter.IECount());
    EXPECT_EQ(counter.count, 1);
    Step(9);
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(counter.handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsItForGoodButDisablingDoesNot) {
    counter.StartRoutine(counter.IECount());
    counter.SetEnabled(false);
    Step(2);
    counter.SetActive(false);
    counter.SetActive(true);
    Step(2);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(RoutineTest, NestedWaitsKeepToTheirOwnClocks) {
    Time::SetScale(0);
    counter.StartRoutine(counter.IEInTurn());
    Step(59);
    EXPECT_EQ(counter.count, 0);
    Step(200);
    EXPECT_EQ(counter.count, 1);
    Time::SetScale(2);
    // Thirty frames at scale 2 make one scaled second. The 200 frames before added nothing to that
    // wait, since the scale was 0.
    Step(30);
    EXPECT_EQ(counter.count, 2);
    counter.count = 10;
    Step(1);
    EXPECT_EQ(counter.count, 11);
}

TEST_F(RoutineTest, AMethodHostedElsewhereEndsWithItsOwner) {
    // The routine uses counter through its this pointer, so it must not outlive counter, whichever
    // component runs it.
    const RoutineHandle handle = Scene().AddChild("host").Add<Component>().StartRoutine(counter.IECount());
    counter.SetActive(false);
    Step(1);
    EXPECT_TRUE(handle.IsRunning());
    counter.Owner().Destroy();
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
