/*
 * Tests the castle's mine and the upgrades of its floors against a small floor table put in before
 * each test. Time moves by Pass while the game runs and by Relaunch while it is closed, and both
 * have to count. Completed steps are followed through UpgradeCompleteEvent and the calls noted by
 * the wired ports.
 */
#include "game/WiredGameTest.h"
#include "game/state/events/GameEvents.h"

using namespace Pellbolt;
using namespace testing;

namespace {

constexpr int MINUTE = 60;

class CastleTest : public WiredGameTest {
protected:
    void SetUp() override {
        ReinstallWith("Data/Floor",
                      R"([{"id": 1, "name": "MINE", "value": [10, 1500, 2000], "format": "/min", "unlock": 6,
            "upgradeToLevel": [2, 1], "upgradeCost": [100, 200, 300], "upgradeTime": [0, 40, 80], "highlight": [4, 5, 6]},
            {"id": 2, "name": "FORGE", "value": [1, 2], "unlock": 6, "upgradeToLevel": [1], "upgradeTime": [0, 0]}])");
    }

    static CastleGroup& Castle() { return Game().CastleGroup(); }
    static FloorData& Mine() { return *Castle().GetMineFloor(); }
    // Dividing the cash by what the mine yields in a minute gives the minutes it has been filling.
    static int MinutesMined() { return Castle().GetCashMine().ToInt() / Mine().EffectValue(); }
};

TEST_F(CastleTest, ANewMineStartsAThirdFullAndStaysFull) {
    Castle().StartFirstTimeMine();
    EXPECT_EQ(MinutesMined(), 60);
    // 60 minutes and 30 more make 01:30:00, so the second start did not reset the mine. Another
    // 200 would make 290, but it is full at 180.
    Pass(30 * MINUTE);
    Castle().StartFirstTimeMine();
    EXPECT_EQ(Castle().GetTimePlay(), "01:30:00");
    Pass(200 * MINUTE);
    Relaunch();
    Castle().StartFirstTimeMine();
    EXPECT_EQ(MinutesMined(), 180);
}

TEST_F(CastleTest, TheMineIsClaimedOnceAnHour) {
    Castle().ClaimMine();
    EXPECT_EQ(MinutesMined(), 0);
    Pass(59 * MINUTE);
    // A claim that comes too early must not restart the hour, so one minute is left and not sixty.
    Castle().ClaimMine();
    EXPECT_FALSE(Castle().CanClaimMine());
    EXPECT_EQ(Castle().GetTimeRemain(), "00:01:00");
    Relaunch(MINUTE);
    Pass(1);
    EXPECT_TRUE(Castle().CanClaimMine());
    EXPECT_EQ(MinutesMined(), 60);
}

TEST_F(CastleTest, AFloorRisesStepByStepToItsTopLevel) {
    MoveToFloor(5);
    EXPECT_FALSE(Mine().IsUnlocked());
    MoveToFloor(6);
    EXPECT_TRUE(Mine().IsUnlocked());
    // Before the first step there is nothing to highlight.
    EXPECT_EQ(Mine().HighLight(), 0);

    Mine().Upgrade();
    // The first step takes 40 seconds, so 10 of them are a quarter.
    Pass(10);
    EXPECT_FLOAT_EQ(Mine().GetTimePercent(), 0.25f);
    Relaunch(500);
    // Set up after the relaunch, since the step that ran out while the game was closed completes
    // only in the next second of play.
    const HeardEvents<UpgradeCompleteEvent> steps;
    Pass(1);
    EXPECT_EQ(Mine().CurrentExp(), 1);
    EXPECT_EQ(Mine().HighLight(), 4);
    EXPECT_THAT(TakeCalls(), ElementsAre("upgrade_floor floor=MINE"));

    Mine().Upgrade();
    Mine().Finish();
    // With nothing in progress the second Finish does nothing, which the total of three events
    // below confirms.
    Mine().Finish();
    EXPECT_EQ(Mine().Name() + Mine().Value(), "MINE (LV.2)+1.5K/min");
    EXPECT_EQ(Mine().CurrentExp(), 0);
    EXPECT_EQ(Mine().Cost(), 300);

    Mine().Upgrade();
    EXPECT_EQ(Mine().GetTime(), "00:01:20");
    Pass(80);
    Mine().Upgrade();
    EXPECT_TRUE(Mine().IsMaxLevel());
    EXPECT_FALSE(Mine().IsUpgrading());
    EXPECT_EQ(steps.Count(), 3);
    // The arrays have ended.
    EXPECT_EQ(Mine().Cost(), 0);
    EXPECT_EQ(Mine().LevelExp(), 0);
    EXPECT_EQ(Mine().HighLight(), 6);
    EXPECT_EQ(Mine().GetTimePercent(), 1);
}

TEST_F(CastleTest, AStepOfNoTimeIsDoneAtOnce) {
    FloorData& forge = *Castle().ListFloor().at(1);
    const HeardEvents<UpgradeCompleteEvent> steps;
    EXPECT_EQ(forge.Cost(), 0);
    // Both times are 0, so the step completes inside the call, with no time passing. The record
    // lists no costs, which reads as a cost of 0.
    forge.Upgrade();
    EXPECT_EQ(steps.Count(), 1);
    EXPECT_FALSE(forge.IsUpgrading());
    EXPECT_EQ(forge.Level(), 2);
    EXPECT_TRUE(forge.IsMaxLevel());
}

} // namespace
