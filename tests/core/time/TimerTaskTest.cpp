/*
 * Checks a saved countdown against clocks that stop, jump and restart, and the parser of the
 * server's dates. OnWorldStarted builds saver and timer anew for each world from the fixture's
 * members, so a timer knows of its former life just what went through the saver. Tests start it,
 * move mClock or the focus, and read what remains after some one-second frames. Finishes gather in
 * mFinishes, negative when the end was overshot.
 */
#include "core/time/TimerTask.h"

#include "core/hub/LmGame.h"
#include "core/save/GameEncryption.h"
#include "core/save/OneKeyDataSaver.h"
#include "core/save/PrefFileData.h"
#include "core/settings/Hosts.h"
#include "core/time/ServerDate.h"
#include "core/time/TimeManager.h"
#include "core/time/TimerTaskManager.h"
#include "engine/scene/Time.h"
#include "support/HttpServer.h"
#include "support/WorldTest.h"

using namespace Lumafen;
using namespace std::chrono;
using testing::ElementsAre;

namespace {

class TimerTaskTest : public WorldTest {
protected:
    void OnWorldStarted() override {
        Hosts::Instance().timeServer = mTimeServer;
        mSaver = OneKeyDataSaver::create("gH", PrefFileData::create());
        mSaver->setDataEncryption(GameEncryption::create({1}));
        mTimer = std::make_unique<TimerTask>(0, LmGame::Instance().GetTimerTaskManager(), mOnlineOnly);
        // The key and the saver come first because load() reads through them. The listener
        // follows, so an overdue timer is recorded here when it reports on a later frame.
        mTimer->setKey("t").setDataSaver(mSaver.get()).load();
        mTimer->setTaskFinishListener([this](TimerTask&, std::int64_t remain) { mFinishes.push_back(remain); });
    }

    // The seconds that remain after that many more.
    std::int64_t After(int seconds) {
        Step(seconds, 1);
        return mTimer->getRemainSeconds();
    }
    // Replaces mTimer with a new object, so no reference to the old timer may be kept across this
    // call.
    void Reopen(const Engine::Action& meanwhile) {
        mTimer->save();
        Restart(meanwhile);
    }
    // A fresh world is offline, so this one never answers.
    void UseUnreachableServer() {
        mTimeServer = "http://time.invalid";
        Restart();
    }

    std::string mTimeServer;
    bool mOnlineOnly = false;
    std::unique_ptr<OneKeyDataSaver> mSaver;
    std::unique_ptr<TimerTask> mTimer;
    std::vector<std::int64_t> mFinishes;
};

TEST_F(TimerTaskTest, FinishesOnceAndIsDropped) {
    mTimer->start(10);
    EXPECT_EQ(After(9), 1);
    // The finish falls on the tenth of these twelve seconds; the last two must neither report
    // again nor go below 0.
    EXPECT_EQ(After(3), 0);
    EXPECT_THAT(mFinishes, ElementsAre(0));
    EXPECT_THAT(LmGame::Instance().GetTimerTaskManager().getTasks(), testing::IsEmpty());

    mTimer->start(10);
    mTimer->addTimeSeconds(5);
    EXPECT_EQ(After(1), 14);
    mTimer->passSeconds(20);
    mTimer->passSeconds(20);
    EXPECT_THAT(mFinishes, ElementsAre(0, -6));
}

TEST_F(TimerTaskTest, CountsTheHoursTheComputerIsOff) {
    mTimer->start(10000);
    After(10);
    Reopen([this] { mClock->Advance(990); });
    EXPECT_EQ(After(1), 8999);
    // With server time the hours switched off count too: 8999 - 7200 - 1 = 1798, then 1798 - 2000
    // - 1 = -203.
    Reopen([this] { mClock->Reboot(7200); });
    EXPECT_EQ(After(1), 1798);
    Reopen([this] { mClock->Reboot(2000); });
    After(1);
    EXPECT_THAT(mFinishes, ElementsAre(-203));
}

TEST_F(TimerTaskTest, WithoutServerTimeARebootCountsOnlyTheNewUptime) {
    UseUnreachableServer();
    mTimer->start(1000);
    Reopen([this] { mClock->Advance(99); });
    EXPECT_EQ(After(1), 900);
    // Nothing tells how long the computer was off, so the 500 seconds are lost and 29 + 1 count:
    // 900 - 30 = 870.
    Reopen([this] { mClock->Reboot(500); });
    mClock->Advance(29);
    EXPECT_EQ(After(1), 870);
}

TEST_F(TimerTaskTest, ChangesOfTheWallClockTakeNothingOff) {
    mTimer->start(10000);
    mClock->MoveWallClock(5000);
    EXPECT_EQ(After(5), 9995);
    mClock->MoveWallClock(-9000);
    mClock->utcOffset = -1h;
    EXPECT_EQ(After(5), 9990);
    // The time is asked anew, and has gone back.
    World().NotifyFocus(false);
    World().NotifyFocus(true);
    EXPECT_EQ(After(5), 9985);
}

TEST_F(TimerTaskTest, AClockSetBackAndForwardAgainAcrossReturnsGivesNothing) {
    mTimer->start(10000);
    const auto leaveAndReturn = [this](bool paused) {
        if (paused) {
            World().NotifyPause(true);
            World().NotifyPause(false);
        } else {
            World().NotifyFocus(false);
            World().NotifyFocus(true);
        }
    };
    // If each step forward counted as time passed, the two rounds would take 1200 seconds too many
    // and leave 8794. Just the six seconds of frames may go.
    for (const bool paused : {false, true}) {
        mClock->MoveWallClock(-600);
        leaveAndReturn(paused);
        After(2);
        mClock->MoveWallClock(600);
        leaveAndReturn(paused);
    }
    EXPECT_EQ(After(2), 9994);
}

TEST_F(TimerTaskTest, AClockSetForwardGivesItsStepOnce) {
    mTimer->start(10000);
    // A step forward noticed on return is taken as time passed: 10000 - 3000 - 1 = 6999. Another
    // return or a reload must not take it again.
    mClock->MoveWallClock(3000);
    World().NotifyFocus(false);
    World().NotifyFocus(true);
    EXPECT_EQ(After(1), 6999);
    World().NotifyFocus(false);
    World().NotifyFocus(true);
    EXPECT_EQ(After(1), 6998);
    Reopen([] {});
    EXPECT_EQ(After(1), 6997);
}

TEST_F(TimerTaskTest, AClockSetBackWhileTheGameIsClosedDoesNotUndoTheTimeAway) {
    mTimer->start(3600);
    Reopen([this] {
        mClock->Advance(1800);
        mClock->MoveWallClock(-7200);
    });
    EXPECT_EQ(After(1), 1799);
    EXPECT_EQ(After(1), 1798);
}

TEST_F(TimerTaskTest, OnlyATimerThatAsksStandsStillUnderAPopup) {
    for (const bool hasServerTime : {true, false}) {
        if (!hasServerTime)
            UseUnreachableServer();
        mTimer->start(100);
        Engine::Time::SetScale(0);
        EXPECT_EQ(After(10), 90);
        mTimer->checkTimeScale = true;
        EXPECT_EQ(After(200), 90);
        Engine::Time::SetScale(1);
        EXPECT_EQ(After(10), 80);
    }
}

TEST_F(TimerTaskTest, AnOnlineTimerCountsTicksAtMostOneAFrame) {
    mOnlineOnly = true;
    Restart();
    mTimer->start(10);
    Reopen([this] { mClock->Advance(5000); });
    std::vector<std::int64_t> remaining;
    // Frame times add up, and a frame takes at most one whole second from the sum. 0.4 + 0.7 gives
    // 1.1, so 9 remain and 0.1 is carried; 3.5 makes it 3.6, which the next short frames use up
    // until 0.63 is left.
    for (const float frame : {0.4f, 0.7f, 3.5f, 0.01f, 0.01f, 0.01f}) {
        Step(1, frame);
        remaining.push_back(mTimer->getRemainSeconds());
    }
    EXPECT_THAT(remaining, ElementsAre(10, 9, 8, 7, 6, 6));
}

TEST_F(TimerTaskTest, FollowsARealTimeServer) {
    UseUnreachableServer();
    HttpServer server;
    Hosts::Instance().timeServer = server.Url();
    TimeManager& clocks = LmGame::Instance().GetTimeManager();
    mTimer->start(1000);
    server.Answer("not a date");
    // A second request shows that the first answer was dealt with, so the check for 0 does not
    // just come too early.
    ASSERT_TRUE(AwaitOutside([&] { return clocks.getCurrentServerSeconds() != 0 || server.Requests().size() > 1; }));
    EXPECT_EQ(clocks.getCurrentServerSeconds(), 0);

    server.Answer("01/02/2017 00:00:00");
    // One day is 86400 seconds, so the count begins at 01/01/2017 00:00:00.
    ASSERT_TRUE(AwaitOutside([&] { return clocks.getCurrentServerSeconds() == 86400; }));
    EXPECT_EQ(server.Requests().back().target, "/api/quarnel/time.php");
    EXPECT_EQ(After(1), 999);

    server.Answer("01/02/2017 00:10:00");
    World().NotifyFocus(false);
    World().NotifyFocus(true);
    ASSERT_TRUE(AwaitOutside([&] { return clocks.getCurrentServerSeconds() == 87000; }));
    EXPECT_EQ(After(1), 400);
}

TEST(ServerDate, ReadsItsFormsAndNoOthers) {
    const Engine::DateTime day = sys_days(December / 31 / 2020);
    // Twelve AM is hour 0 and twelve PM hour 12. An offset is subtracted: 15:00 at +07:00 is
    // 08:00, and 01:00 at -03:30 is 04:30.
    const std::pair<const char*, seconds> cases[] = {{"23:59:59", 24h - 1s},
                                                     {"12:30", 12h + 30min},
                                                     {"12:00:00 AM", 0h},
                                                     {"12:00:01 PM", 12h + 1s},
                                                     {"03:00:00 PM", 15h},
                                                     {"03:00:00 PM +07:00", 8h},
                                                     {"01:00:00 AM -03:30", 4h + 30min}};
    for (const auto& [time, sinceMidnight] : cases)
        EXPECT_EQ(ParseServerDate(std::string("12/31/2020 ") + time), day + sinceMidnight) << time;
    for (const char* text : {"", "2020-12-31", "02/30/2020 10:00", "12/31/2020 24:00", "12/31/2020 1:00:00",
                             "12/31/2020 13:00:00 PM", "12/31/2020 10:00:60"})
        EXPECT_FALSE(ParseServerDate(text)) << text;
}

} // namespace
