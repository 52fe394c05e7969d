/*
 * Checks which fighters a battle offers as targets, how it lists its heroes, and how fallen heroes
 * are brought back. The tests start a battle and change the roster through knockouts or the slot
 * buttons, then ask the battle for its answer. Where a test needs enemies on the field it waits
 * for the wave first, because enemies still on their way in cannot be hit.
 */
#include "battle/support/BattleTest.h"

#include <set>

using namespace Engine;
using testing::ElementsAre;

class RosterTest : public BattleTest {};

TEST_F(RosterTest, OnlyTheLivingAreTargets) {
    StartBattle({1, KNIGHT, ARCHER}, 2);
    Step(3);
    ASSERT_EQ(Enemies().size(), 2);
    EXPECT_EQ(Battle().GetRandomEnemyCanBeHit(), nullptr) << "they are still running in";

    const EnemyControl& first = AwaitWave();
    KnockOut(HeroOnField(KNIGHT));
    std::set<HeroControl*> targets;
    // With two heroes left to draw from, fifty draws make it practically certain that both turn
    // up, and that a fallen knight wrongly kept in the draw would too.
    for (int draw = 0; draw < 50; ++draw)
        targets.insert(Battle().GetRandomHeroCanBeHit());
    EXPECT_EQ(targets, (std::set{&HeroOnField(1), &HeroOnField(ARCHER)}));
    EXPECT_THAT(Battle().GetEnemiesForAoe(&first), ElementsAre(Enemies().back()));
}

TEST_F(RosterTest, HeroesAreListedBySlotAndEachOnlyOnce) {
    StartBattle({ARCHER, KNIGHT, 1});
    Hud().HeroButtons()[1]->LeaveHero();
    // Hero 1 already stands in slot 2, so adding him there again must not list him twice.
    Hud().HeroButtons()[2]->AddHero(Hero(1));
    EXPECT_THAT(Battle().GetHeroesOder(), ElementsAre(&HeroOnField(ARCHER), &HeroOnField(1)));
    EXPECT_EQ(Battle().GetHeroes().size(), 2);
}

TEST_F(RosterTest, ASecondChanceIsOfferedToATeamMostlyDownAtMostEveryTwentySeconds) {
    const auto offers = [] { return Screens().Count("ShowSecondChancePanel"); };
    const auto fell = [this](int id) {
        KnockOut(HeroOnField(id));
        // The long countdown keeps the fallen hero down for the rest of the test.
        Hero(id).SetCurrentRetrieveTime(1000);
        Run(3);
    };
    StartBattle({1, 2, 3, 4, 6}, 11);
    AwaitWave();
    fell(1);
    fell(2);
    EXPECT_EQ(offers(), 0);
    // Two of five down is 40 percent and brings no offer; three of five is 60 percent and does.
    fell(3);
    EXPECT_TRUE(Screens().Saw("ShowSecondChancePanel(3)"));
    fell(4);
    EXPECT_EQ(offers(), 1);
    // At most 3 + 3 + 16 = 22 seconds have now passed since the offer, which is past the twenty.
    Run(16);
    Battle().CheckHeroDie(Hero(4));
    EXPECT_EQ(offers(), 2);

    Battle().RetrieveHero(*Hud().HeroButtons()[0]);
    Run(2);
    EXPECT_FALSE(HeroOnField(1).IsDie());
    EXPECT_TRUE(HeroOnField(2).IsDie());
    Battle().RetrieveHero();
    Run(2);
    EXPECT_TRUE(std::ranges::none_of(Battle().GetHeroes(), &HeroControl::IsDie));
}

TEST_F(RosterTest, APausedBattleRevivesThoseWhoseTimeRanOutWhileThePlayerWasAway) {
    StartBattle({KNIGHT}, 11);
    AwaitWave();
    KnockOut(HeroOnField(KNIGHT));
    Run(3);
    Battle().SlowMotionStart(0);
    Away(600);
    Step();
    EXPECT_TRUE(Battle().IsHeroDieEnough());
    // The countdown ran out while time stood still, yet the knight stays down until this call
    // catches up.
    Battle().ForwardHeroes();
    EXPECT_FALSE(Battle().IsHeroDieEnough());
}
