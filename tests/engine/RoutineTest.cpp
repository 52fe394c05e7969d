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
    counter.handle = counter.StartRoutine(counter.IECount());
    EXPECT_EQ(counter.count, 1);
    RunFrames(9);
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(counter.handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsItForGoodButDisablingDoesNot) {
    counter.StartRoutine(counter.IECount());
    counter.SetEnabled(false);
    RunFrames(2);
    counter.SetActive(false);
    counter.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(RoutineTest, NestedWaitsKeepToTheirOwnClocks) {
    Time::SetScale(0);
    counter.StartRoutine(counter.IEInTurn());
    RunFrames(59);
    EXPECT_EQ(counter.count, 0);
    RunFrames(200);
    EXPECT_EQ(counter.count, 1);
    Time::SetScale(2);
    RunFrames(30);
    EXPECT_EQ(counter.count, 2);
    counter.count = 10;
    RunFrames(1);
    EXPECT_EQ(counter.count, 11);
}

TEST_F(RoutineTest, AMethodHostedElsewhereEndsWithItsOwner) {
    const RoutineHandle handle = Scene().AddChild("host").Add<Component>().StartRoutine(counter.IECount());
    counter.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(handle.IsRunning());
    counter.Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
