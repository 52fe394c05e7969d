/*
 * Follows the fights against a floor's boss and against the world boss, from the countdown to the
 * result. A boss that is not beaten in time gives way to fake waves, and CallBoss() brings it
 * back. The world boss is a battle of its own, entered with EnterWorldBoss() and left with
 * PlayNormal(), after which the floor goes on with its own team, boosters and boss. Bosses are
 * told apart by their skeleton data, and places by the name of the background.
 */
#include "battle/scenery/Background.h"
#include "battle/support/BattleTest.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;
using namespace Pellbolt;

class BossTest : public BattleTest {
protected:
    static constexpr int BOSS_TIME_ITEM = 14;
    // Several bosses take turns on it.
    static constexpr int LATE_FLOOR = 160;

    // A floor's boss comes in its last wave, so the battle starts there.
    EnemyControl& MeetBoss(int floor = 10) {
        StartEmptyBattle(floor, LastWaveOf(floor));
        return AwaitWave();
    }

    std::string Place() { return World().Find<Background>()->imgBG->sprite->name; }
    static int IdOf(const HeroControl* hero) { return hero->HeroData()->baseData().id; }
};

TEST_F(BossTest, ABossThatOutlastsItsCountdownLeavesFakeWavesUntilItIsCalledBack) {
    const SkeletonData* boss = MeetBoss(LATE_FLOOR).Model().Data();
    const int wave = GameplayController::Wave();
    const float limit = Battle().TimeBoss();
    EXPECT_TRUE(Hud().Saw("WarningBoss(160)") && Hud().Saw("OnInfoBoss(160)"));
    // Half the time leaves half the bar. The next run goes just past the end, and the HUD is told
    // false for a boss that was not beaten.
    Run(limit / 2);
    EXPECT_NEAR(Hud().bossBar, 0.5f, 0.01f);
    Run(limit / 2 + 0.1);
    EXPECT_TRUE(Hud().Saw("OffInfoBoss(false)"));

    // Several rounds, because on this floor a call that moved on to the next boss might come round
    // to the right one by chance.
    for (int round = 0; round < 4; ++round) {
        WinWave();
        EXPECT_FALSE(AwaitWave().IsBoss());
        EXPECT_EQ(GameplayController::Wave(), wave);

        Battle().CallBoss();
        // The second call finds the boss there already and must not add another.
        Battle().CallBoss();
        ASSERT_EQ(Enemies().size(), 1);
        EXPECT_EQ(Enemies().front()->Model().Data(), boss);
        EXPECT_NEAR(Battle().TimeBoss(), limit, 0.05f);
        Battle().LeaveBoss();
    }

    // A boss that was called back still ends the floor when it falls.
    Battle().CallBoss();
    WinWave();
    EXPECT_TRUE(Hud().Saw("OffInfoBoss(true)"));
    EXPECT_TRUE(RunUntil([] { return GameplayController::Floor() == LATE_FLOOR + 1; }, 5));
}

TEST_F(BossTest, TheCountdownStandsStillInAPauseAndInTheFirstTutorial) {
    // Has to be set before the battle starts. The countdown then waits for the tutorial, which is
    // finished by hand further down.
    mSkipTutorials = false;
    MeetBoss();
    const float limit = Battle().TimeBoss();
    Run(5);
    EXPECT_EQ(Battle().TimeBoss(), limit);

    Game().TutorialsGroup().DoneFatality();
    // A scale of 0 stops the battle, so of the ten seconds run here just the last five are
    // counted.
    Battle().SlowMotionStart(0);
    Run(5);
    Battle().SlowMotionEnd();
    Run(5);
    EXPECT_NEAR(Battle().TimeBoss(), limit - 5, 0.05f);
}

TEST_F(BossTest, ABossTimeBoosterAddsItsSecondsToARunningCountdown) {
    MeetBoss();
    const float limit = Battle().TimeBoss();
    Run(20);
    Boost(BOSS_TIME_ITEM);
    // The booster adds the full limit again to what is left: limit - 20 + limit.
    EXPECT_NEAR(Battle().TimeBoss(), 2 * limit - 20, 0.1f);

    Battle().LeaveBoss();
    Battle().CallBoss();
    // The booster is still in force for a boss called back, who starts with both shares.
    EXPECT_NEAR(Battle().TimeBoss(), 2 * limit, 0.1f);
}

TEST_F(BossTest, TheTeamsGearLengthensTheCountdownBeforeTheBoosterDoublesIt) {
    ReinstallWithGear(IDs::ATT_BOSS_TIME, 15);
    StartBattle({KNIGHT, ARCHER}, 10, LastWaveOf(10));
    Boost(BOSS_TIME_ITEM);
    const auto limit = static_cast<float>(AwaitWave().Definition().limitTime);
    // Two heroes with 15 percent each make 1.3, and the booster doubles that: a limit of 30 would
    // become 78 seconds.
    EXPECT_NEAR(Battle().TimeBoss(), 2 * 1.3f * limit, 0.1f);
}

TEST_F(BossTest, TheWorldBossIsFoughtWithReservesByRankUntilNoneIsLeft) {
    // The ranks are out of the order of the ids, so the fall of 6, 7 and 5 shows that the highest
    // rank goes in first.
    for (const auto& [id, rank] : {std::pair{5, 2}, {6, 5}, {7, 3}}) {
        Hero(id).Unlock();
        while (Hero(id).Rank() < rank)
            ASSERT_TRUE(Hero(id).RankUpActive(true));
    }
    StartBattle({KNIGHT}, 30);
    AwaitWave();
    EnterWorldBoss();
    EXPECT_EQ(Place(), "background_world_boss");

    std::vector<int> fallen;
    // The bound on the number ends the loop even if the reserves never ran out.
    while (!Battle().GetHeroes().empty() && fallen.size() < 5) {
        AwaitWave();
        fallen.push_back(IdOf(Battle().GetHeroes().front()));
        KnockOut(*Battle().GetHeroes().front());
    }
    EXPECT_THAT(fallen, testing::ElementsAre(KNIGHT, 6, 7, 5));
    // The result comes about two and a half seconds after the last hero falls, so it is missing at
    // 2.4 and there at 2.6.
    Run(2.4);
    EXPECT_FALSE(Screens().Saw("ShowLoseWorldBossPopup"));
    Run(0.2);
    EXPECT_EQ(Screens().Count("ShowLoseWorldBossPopup"), 1);

    Battle().PlayNormal();
    EXPECT_FALSE(AwaitWave().IsBoss());
    EXPECT_FALSE(Battle().inWorldBoss);
    EXPECT_NE(Place(), "background_world_boss");
    // The reserves are gone again, and the hero who fell first is back.
    ASSERT_EQ(Battle().GetHeroes().size(), 1);
    EXPECT_EQ(IdOf(Battle().GetHeroes().front()), KNIGHT);
}

TEST_F(BossTest, AWorldBossThatIsBeatenStaysBeatenAndNoBoosterActsAgainstIt) {
    StartBattle({KNIGHT}, 30);
    Boost(6);
    AwaitWave();
    EnemyControl& worldBoss = EnterWorldBoss();
    EXPECT_EQ(GameplayController::BoostAtkRatio(), 1);
    EXPECT_THAT(Hud().boosters, testing::IsEmpty());

    Kill(worldBoss);
    // A hero who falls after the victory must not turn it into a defeat. The wait is longer than a
    // lost fight takes to show its result.
    KnockOut(HeroOnField(KNIGHT));
    Run(5.1);
    EXPECT_THAT(Screens().calls, testing::ElementsAre("ShowVictoryWorldBossPopup"));

    Battle().PlayNormal();
    AwaitWave();
    // The booster was set aside, not used up, and doubles the damage again on the floor.
    EXPECT_EQ(GameplayController::BoostAtkRatio(), 2);
}

TEST_F(BossTest, AfterALostWorldBossFightTheFloorsOwnBossComesBackAndEndsTheFloor) {
    const SkeletonData* boss = MeetBoss(50).Model().Data();
    // Makes sure that this floor's boss differs from the first one, as the comparison below would
    // otherwise prove little.
    ASSERT_NE(boss, Game().EnemiesGroup().GetBaseBoss(1, 1)->GetSkeletonData());
    // The floor is among its fake waves when the world boss comes, and yet its real boss has to
    // follow the defeat.
    Battle().LeaveBoss();
    AwaitWave();
    EnterWorldBoss();
    ASSERT_TRUE(RunUntil([] { return Screens().Saw("ShowLoseWorldBossPopup"); }, 120));

    Battle().PlayNormal();
    EXPECT_EQ(AwaitWave().Model().Data(), boss);
    WinWave();
    EXPECT_TRUE(RunUntil([] { return GameplayController::Floor() == 51; }, 5));
}

TEST_F(BossTest, TheWorldBossIsRefusedDuringAVictoryAndEnteredOnlyOnce) {
    StartEmptyBattle(31, LastWaveOf(31));
    WinWave();
    ASSERT_TRUE(RunUntil([] { return Battle().PlayingNextLevel(); }));
    // Asked for while the next floor is being prepared, so it is ignored and floor 32 begins as
    // usual.
    Battle().PlayWorldBoss();
    AwaitWave();
    EXPECT_EQ(GameplayController::Floor(), 32);
    EXPECT_FALSE(Battle().inWorldBoss);

    Battle().PlayWorldBoss();
    Run(1);
    // The entry is under way for a second by now, and a second one would show another enemy and
    // another call to the HUD.
    Battle().PlayWorldBoss();
    Run(6);
    EXPECT_EQ(Hud().Count("OnInfoWorldBoss"), 1);
    EXPECT_EQ(Enemies().size(), 1);
}
