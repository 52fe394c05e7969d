/*
 * Checks how countdowns take in the time a player is away, with a wall clock that the tests move
 * at will. Each test starts a countdown, leaves and returns by a pause, a focus change or a quit,
 * and compares what remains. The mine's timer runs during play and away, while a hero's revival
 * here runs only on time away, which tells the two sources apart. The common rule is that only
 * wall clock time beyond the latest time already seen counts.
 */
#include "game/WiredGameTest.h"

#include <functional>

using namespace Pellbolt;
using namespace testing;

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = GameData::SECONDS_PER_DAY;
// Longer than any step below, and short enough for a save.
constexpr float REVIVE_SECONDS = 3000;

class TimeAwayTest : public WiredGameTest {
protected:
    enum class Leave { Pause, Focus, Quit };

    // The player leaves, the wall clock is moved by that much meanwhile, and the player comes back.
    void LeaveAndReturn(Leave how, double wallClockMoved) {
        // After a quit the clock has to move between two runs of the game, so the move is handed
        // to Restart.
        if (how == Leave::Quit) {
            World().NotifyQuit();
            Restart([&] { mClock->MoveWallClock(wallClockMoved); });
            return;
        }
        // The two notices have opposite senses: a pause is true on leaving, a focus is true on
        // coming back.
        const auto notify = [&](bool leaving) {
            if (how == Leave::Pause)
                World().NotifyPause(leaving);
            else
                World().NotifyFocus(!leaving);
        };
        notify(true);
        mClock->MoveWallClock(wallClockMoved);
        notify(false);
    }

    static std::int64_t MineRemaining() { return Game().CastleGroup().TimerMax().getRemainSeconds(); }
};

TEST_F(TimeAwayTest, EverySecondCountsOnceWhateverIsDoneToTheWallClock) {
    using enum Leave;
    // The field away holds the seconds that must be counted on top of the play.
    struct Case {
        const char* name;
        std::vector<std::pair<Leave, double>> returns; // each followed by two seconds of play
        double away;
    };
    // In the last case the first 1800 seconds count, the step back counts nothing, and the 900
    // forward still end before the latest time seen, so the total stays 1800.
    const Case cases[] = {
        {"set back and forward again around pauses", {{Pause, -600}, {Pause, 600}}, 0},
        {"set back and forward again around focus changes", {{Focus, -600}, {Focus, 600}}, 0},
        {"set back a day and forward again between launches", {{Quit, -DAY}, {Quit, DAY}}, 0},
        {"set forward while paused", {{Pause, 1800}, {Pause, 0}}, 1800},
        {"set forward while closed", {{Quit, 1800}, {Quit, 0}}, 1800},
        {"set forward and back while closed", {{Quit, 1800}, {Quit, -1800}, {Quit, 900}}, 1800},
    };
    for (const Case& each : cases) {
        // Drops the stored entry so that no case starts from what the one before it left.
        Restart([this] { mSettings->Forget("gH"); });
        Game().CastleGroup().ClaimMine();
        Hero(2).SetCurrentRetrieveTime(REVIVE_SECONDS);
        double played = 0;
        for (const auto& [how, moved] : each.returns) {
            LeaveAndReturn(how, moved);
            Pass(2);
            played += 2;
        }
        // The heroes' countdowns run only in battle, and on time away.
        EXPECT_NEAR(Hero(2).CurrentRetrieveTime(), REVIVE_SECONDS - each.away, 1) << each.name;
        // Two returns with two seconds of play each and 1800 away leave the maximum less 1804.
        EXPECT_NEAR(MineRemaining(), CastleGroup::MAX_TIME_MINE - played - each.away, 1) << each.name;
    }
}

TEST_F(TimeAwayTest, AStepForwardInPlayIsTakenInOnceOnTheNextReturn) {
    Game().CastleGroup().ClaimMine();
    Hero(2).SetCurrentRetrieveTime(REVIVE_SECONDS);
    mClock->MoveWallClock(HOUR / 2);
    Pass(2);
    // The jump of 1800 seconds during play is not counted yet, only the 2 seconds played.
    EXPECT_EQ(MineRemaining(), CastleGroup::MAX_TIME_MINE - 2);
    for (int i = 0; i < 3; ++i) {
        LeaveAndReturn(Leave::Pause, 0);
        Pass(1);
    }
    // The first return takes in the 1800 seconds and the other two add nothing. Play adds 2 + 3 =
    // 5 seconds, which the hero's countdown below does not feel.
    EXPECT_EQ(MineRemaining(), CastleGroup::MAX_TIME_MINE - 5 - HOUR / 2);
    EXPECT_FLOAT_EQ(Hero(2).CurrentRetrieveTime(), REVIVE_SECONDS - HOUR / 2);
}

TEST_F(TimeAwayTest, TimeAwayIsWhatTheWallClockSaysBeyondTheLatestTimeSeen) {
    Game().CastleGroup().ClaimMine();
    Pass(HOUR - 600);
    // Closed for twenty minutes, and the wall clock is set back by half an hour meanwhile.
    World().NotifyQuit();
    // The wall clock ends 1200 - 1800 = -600 seconds from the latest time seen, so none of the
    // absence counts.
    Restart([this] {
        mClock->Advance(1200);
        mClock->MoveWallClock(-1800);
    });
    Pass(1);
    EXPECT_FALSE(Game().CastleGroup().CanClaimMine());
    // That is 3000 seconds before the quit and 1 after the return, 3001 in all.
    EXPECT_EQ(MineRemaining(), CastleGroup::MAX_TIME_MINE - HOUR + 599);
}

TEST_F(TimeAwayTest, EverySaveStampsTheCountdownsItSaves) {
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"a focus loss", [this] { World().NotifyFocus(false); }},
        {"a save in play", [] { Game().SaveGame(); }},
    };
    for (const auto& [name, save] : saves) {
        Restart([this] { mSettings->Forget("gH"); });
        Hero(2).SetCurrentRetrieveTime(REVIVE_SECONDS);
        Away(100);
        EXPECT_FLOAT_EQ(Hero(2).CurrentRetrieveTime(), REVIVE_SECONDS - 100) << name;
        // The hero's countdown stands still here, but the clock moves on. Without a new stamp in
        // the save, the next start would count these 500 seconds too.
        Pass(500);
        save();
        // Killed: the next start counts only the time since that save.
        Restart([this] { mClock->MoveWallClock(60); });
        EXPECT_FLOAT_EQ(Hero(2).CurrentRetrieveTime(), REVIVE_SECONDS - 160) << name;
    }
}

TEST_F(TimeAwayTest, TheDayOfTheShopsAndTheDailyGiftComesOnce) {
    // Taking the calls also empties the record, so each count covers only what came since the last
    // one.
    const auto newDays = [this] { return std::ranges::count(TakeCalls(), "new day"); };
    ASSERT_EQ(Game().DailyRewardGroup().ClaimReward().has_value(), true);
    // The four moves add up to -600, so the clock ends ten minutes behind the latest time seen and
    // no new day may come.
    for (const double moved : {-600.0, 600.0, -double(DAY), double(DAY) - 600})
        LeaveAndReturn(Leave::Quit, moved);
    EXPECT_EQ(newDays(), 0);
    Pass(1);
    EXPECT_TRUE(Game().DailyRewardGroup().ClaimedDaily());

    // A day of wall clock that no one has seen yet counts.
    LeaveAndReturn(Leave::Quit, 600 + DAY);
    EXPECT_EQ(newDays(), 1);
    Pass(1);
    EXPECT_FALSE(Game().DailyRewardGroup().ClaimedDaily());
    LeaveAndReturn(Leave::Quit, -DAY);
    LeaveAndReturn(Leave::Quit, DAY);
    EXPECT_EQ(newDays(), 0);
}

TEST_F(TimeAwayTest, ASaveOfAnOlderBuildCountsFromItsLatestStamp) {
    Game().CastleGroup().ClaimMine();
    Pass(2);
    World().NotifyQuit();
    // What an older build wrote: no latest time of its own.
    Game().getDataSaver()->setString("g0.25.0", "");
    Game().getDataSaver()->commit();
    Restart([this] { mClock->MoveWallClock(-HOUR); });
    Pass(2);
    LeaveAndReturn(Leave::Quit, HOUR);
    Pass(2);
    // The hour back and the hour forward cancel out, which leaves three times two seconds of play.
    EXPECT_NEAR(MineRemaining(), CastleGroup::MAX_TIME_MINE - 6, 1);
}

} // namespace
