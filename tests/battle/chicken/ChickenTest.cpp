/*
 * Plays battles in simulated time and watches the chicken that visits them: when it comes, how it
 * paces, what a tap on it gives, and what follows or announces it. Most tests start an empty
 * battle, wait with AwaitChicken(), and then read the popups recorded by the fake screens. The
 * times add up from the start of the battle, so changing one Run() moves the later checks.
 */
#include "battle/chicken/BoxChicken.h"
#include "battle/chicken/BtnChickenFollower.h"
#include "battle/chicken/ChickenElement.h"
#include "battle/support/BattleTest.h"

using namespace Engine;

class ChickenTest : public BattleTest {
protected:
    // Looks it up afresh at each call, and is null while there is none.
    BoxChicken* Chicken() { return World().Find<BoxChicken>(); }

    // Until one is in the middle of the screen.
    BoxChicken& AwaitChicken() {
        // It comes in from the left, where x is negative. Seventy seconds are longer than the
        // minute between two visits.
        EXPECT_TRUE(RunUntil([this] { return Chicken() && Chicken()->Position().x >= 0; }, 70));
        return *Chicken();
    }
};

TEST_F(ChickenTest, ItPacesForTwentySecondsEveryMinuteAndThenLeaves) {
    StartEmptyBattle(2);
    Run(9.9);
    EXPECT_EQ(Chicken(), nullptr);
    Run(2);
    std::vector<float> places;
    // At sixty frames a second this is 18 seconds, enough to see both turning points, and short of
    // the twenty after which it leaves.
    for (int frame = 0; frame < 18 * 60; ++frame) {
        Step();
        places.push_back(Chicken()->Position().x);
    }
    EXPECT_NEAR(std::ranges::min(places), -3.9f, 0.04f);
    EXPECT_NEAR(std::ranges::max(places), 3.9f, 0.04f);

    Run(6);
    EXPECT_EQ(Chicken(), nullptr);
    // A chicken that nobody tapped counts as unlocked, but its tutorial is still open.
    EXPECT_TRUE(Game().ChickenData().UnlockedFirstChicken());
    EXPECT_FALSE(Game().TutorialsGroup().TutChickenDone());
    // The runs add up to 70.2 seconds: the first visit began at about 10, and the next is due a
    // minute later.
    Run(34.3);
    EXPECT_NE(Chicken(), nullptr);
}

TEST_F(ChickenTest, OnlyTheFirstTapOnItOpensItsGift) {
    StartEmptyBattle(2);
    const BoxChicken& chicken = AwaitChicken();
    Tap({0, -3});
    EXPECT_THAT(Screens().calls, testing::IsEmpty());
    // Aimed at the middle of the body, which is offset from its position. The second and third tap
    // must not open another popup.
    for (int tap = 0; tap < 3; ++tap)
        Tap((chicken.Position() + BoxChicken::MIDDLE).XY());
    EXPECT_THAT(Screens().calls, testing::ElementsAre("ShowChickenRewardPopup(10, 0)"));
    EXPECT_TRUE(Game().TutorialsGroup().TutChickenDone());
    Run(1);
    EXPECT_EQ(Chicken(), nullptr);
}

TEST_F(ChickenTest, ARandomBoosterIsDrawnFromTheShelves) {
    // A single row with chance 1 settles the type, and the id -1 leaves the booster to be drawn,
    // from 1 to 4.
    ReinstallWith("Data/ChickenSystem",
                  R"([{"id": 1, "rewardType": 5, "rewardId": -1, "chance": 1, "watchAds": true}])");
    StartEmptyBattle(2);
    AwaitChicken().TapBox();
    EXPECT_THAT(Screens().calls, testing::ElementsAre(testing::MatchesRegex(R"(ShowChickenRewardPopup\(5, [1-4]\))")));
}

TEST_F(ChickenTest, ItKeepsAwayFromTheFirstFloorAndTheWorldBossAndComesRightAfter) {
    StartEmptyBattle(1, 3);
    // Longer than the ten seconds it takes elsewhere, so on the first floor the chicken is overdue
    // and comes soon after the next one starts.
    Run(15);
    WinWave();
    ASSERT_TRUE(RunUntil([this] { return Chicken() != nullptr; }, 5));
    EXPECT_EQ(GameplayController::Floor(), 2);
    EXPECT_FALSE(Battle().PlayingNextLevel());

    EnterWorldBoss();
    // A whole minute's round fits into this, so a chicken that was merely late would be seen.
    EXPECT_FALSE(RunUntil([this] { return Chicken() != nullptr; }, 65));
}

TEST_F(ChickenTest, AButtonFollowsIt) {
    StartEmptyBattle(2);
    const BoxChicken& chicken = AwaitChicken();
    Object& button = Hud().Owner().AddChild("Button");
    Object& hand = button.AddChild("Hand");
    button.Add<BtnChickenFollower>(hand);
    Step();
    // The height is right from the first frame, while the way across is covered within the next
    // second and a half.
    EXPECT_NEAR(button.Position().y, chicken.Position().y + 0.58f, 1e-3);
    EXPECT_TRUE(hand.IsActive());
    Run(1.5);
    EXPECT_NEAR(button.Position().x, chicken.Position().x, 0.05f);
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(ChickenTest, AWalkingChickenLeavesAFlyingOneAtTheEndOfItsWay) {
    StartEmptyBattle();
    ChickenElement& walker = Scene().Spawn("Walker", &ChickenElement::Build);
    // Walks from 0 to 3, and the flying one has to appear where it stops.
    walker.SetInfo(0, 3);
    ASSERT_TRUE(RunUntil([this] { return Chicken() != nullptr; }, 2));
    EXPECT_NEAR(Chicken()->Position().x, 3, 0.1f);
    Run(1.1);
    EXPECT_FALSE(walker.IsActive());
}
