/*
 * Drives the loop of floors and waves: enemies come, the last wave brings a result, and the next
 * floor starts once that is closed. Tests begin near the moment of interest, mostly at a floor's
 * last wave, and move on with WinWave() and AwaitWave(). The fake HUD and screens record calls as
 * text, which serves both to wait for a moment and to check what was shown. The later tests look
 * at what outlives a floor, such as pooled objects, the controller and the background.
 */
#include "battle/scenery/Background.h"
#include "battle/support/BattleTest.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"

using namespace Engine;
using namespace Pellbolt;
using testing::Contains;

class FloorLoopTest : public BattleTest {
protected:
    // Starts over on a fresh install, and wins that floor's last wave with the team's help.
    void WinFloor(int floor, const std::vector<int>& team = {KNIGHT}) {
        Restart([this] { mSettings->Forget("gH"); });
        StartBattle(team, floor, LastWaveOf(floor));
        WinWave();
        // The HUD hides the victory late in the sequence, so the result's popup has been recorded
        // by then.
        ASSERT_TRUE(RunUntil([&] { return Hud().Saw("HideVictory"); }, 10));
    }
};

TEST_F(FloorLoopTest, TheFirstHeroWinsTheFirstFloorAloneAndIsPaid) {
    StartBattle();
    // Waiting for enemies as well shows that the second floor really began.
    ASSERT_TRUE(RunUntil([] { return GameplayController::Floor() == 2 && !Enemies().empty(); }, 120));

    // The floor, the wave, and the number of waves on that floor.
    for (const char* wave : {"(1, 1, 3)", "(1, 2, 3)", "(1, 3, 3)", "(2, 1, 3)"})
        EXPECT_TRUE(Hud().Saw(std::string("UpdateInfoFloor") + wave)) << wave;
    EXPECT_THAT(Screens().calls, testing::ElementsAre("ShowVictoryPopup", "CheckToShowPopup(2)"));
    EXPECT_EQ(Game().EnemiesGroup().Floor(), 2);
    EXPECT_GT(Cash(), 0);
    // A victory slows time down, and the next floor has to run at full speed again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FloorLoopTest, AFloorEndsOnItsOwnLastWaveAfterAFloorWithFewer) {
    StartEmptyBattle(4, LastWaveOf(4));
    WinWave();
    ASSERT_TRUE(RunUntil([] { return GameplayController::Floor() == 5; }));
    // Floor 5 has more waves than floor 4, so a count kept from before would end it early.
    for (int wave = 1; wave <= 5; ++wave) {
        AwaitWave();
        ASSERT_EQ(GameplayController::Floor(), 5);
        EXPECT_EQ(GameplayController::Wave(), wave);
        WinWave();
    }
    EXPECT_TRUE(RunUntil([] { return GameplayController::Floor() == 6; }, 5));
}

TEST_F(FloorLoopTest, TheNextFloorWaitsForTheResultToBeClosed) {
    StartEmptyBattle(6, LastWaveOf(6));
    // The fake screens close a result by themselves unless told not to.
    Screens().closeResults = false;
    WinWave();
    // The slow motion marks the start of the victory. However long it then runs, no enemy may come
    // and the popup may not be shown twice.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0.3f; }, 2));
    Run(10);
    EXPECT_EQ(Screens().Count("ShowVictoryPopup"), 1);
    EXPECT_TRUE(Battle().PlayingNextLevel());
    EXPECT_THAT(Enemies(), testing::IsEmpty());

    Battle().ResumeVictoryAnim();
    AwaitWave();
    EXPECT_TRUE(Hud().Saw("UpdateInfoFloor(7, 1, 5)"));
}

TEST_F(FloorLoopTest, EachFloorEndsInItsOwnResult) {
    // The floor won, the heroes owned, and the result. On 9 a third hero is enough for a plain
    // victory, though 5 is not among them. On 19 both teams have three, but the second owns hero 8
    // already. On 34 four heroes still get a rescue, and five do not.
    const std::vector<std::tuple<int, std::vector<int>, std::string>> cases{
        {2, {KNIGHT}, "ShowRescuePopup(3)"},
        {4, {KNIGHT}, "ShowRewardsPopup(4, Floor 4 Completed)"},
        {5, {KNIGHT}, "ShowMysteryPopup"},
        {9, {KNIGHT, ARCHER}, "ShowRescuePopup(5)"},
        {9, {KNIGHT, ARCHER, 1}, "ShowVictoryPopup"},
        {19, {KNIGHT, ARCHER, 5}, "ShowRescuePopup(8)"},
        {19, {KNIGHT, 5, 8}, "ShowVictoryPopup"},
        {34, {KNIGHT, ARCHER, 5, 8}, "ShowRescuePopup(4)"},
        {34, {KNIGHT, ARCHER, 1, 6, 7}, "ShowVictoryPopup"},
    };
    for (const auto& [floor, team, result] : cases) {
        WinFloor(floor, team);
        EXPECT_THAT(Screens().calls, Contains(result)) << "floor " << floor;
    }
}

TEST_F(FloorLoopTest, TheHeroToBeRescuedIsMarkedForTheLastWaveOnly) {
    // The second of three waves, so one win leads from an unmarked hero to the last wave, where
    // the mark is set.
    StartBattle({KNIGHT}, 2, 2);
    AwaitWave();
    EXPECT_FALSE(Hero(ARCHER).PreUnlock());
    WinWave();
    AwaitWave();
    EXPECT_TRUE(Hero(ARCHER).PreUnlock());
}

TEST_F(FloorLoopTest, AHostageWhoIsMarkedAlreadyIsTheOneRescued) {
    // With one hero on floor 34 a rescue is due in any case; the mark decides who it is, and no
    // second hero may be marked beside them.
    Hero(8).SetPreUnlockOn();
    StartBattle({KNIGHT}, 34, LastWaveOf(34));
    WinWave();
    EXPECT_TRUE(RunUntil([] { return Screens().Saw("ShowRescuePopup(8)"); }, 5));
    EXPECT_FALSE(Hero(5).PreUnlock() || Hero(4).PreUnlock());
}

TEST_F(FloorLoopTest, TheDailyRewardIsCheckedFromFloorElevenAndLaterOnlyUnderAClearScreen) {
    // The floor won, whether the HUD is on top, and whether the reward is checked. Winning 10
    // leads to floor 11, where it is checked even under a popup; from the next floor on the screen
    // has to be clear.
    const std::vector<std::tuple<int, bool, bool>> cases{
        {9, true, false}, {10, false, true}, {11, false, false}, {11, true, true}};
    for (const auto& [floorWon, hudOnTop, checked] : cases) {
        Restart();
        StartEmptyBattle(floorWon, LastWaveOf(floorWon));
        Screens().hudOnTop = hudOnTop;
        WinWave();
        ASSERT_TRUE(RunUntil([&] { return Hud().Saw("HideVictory"); }, 10));
        EXPECT_EQ(Hud().Saw("CheckOpenPopupDailyReward"), checked) << "floor " << floorWon;
    }
}

TEST_F(FloorLoopTest, UpToHalfOfAWaveAreChestsOnFloorsEndingInThree) {
    const auto isChest = [](const EnemyControl* enemy) { return enemy->IsChest(); };
    StartEmptyBattle(53);
    while (GameplayController::Floor() == 53) {
        AwaitWave();
        const std::vector<EnemyControl*> wave = Enemies();
        const auto chests = std::ranges::count_if(wave, isChest);
        // Asked again, because the wave just awaited may be the first of floor 54, which has no
        // chests. Half is rounded down, so a wave of five has two at most. Being partitioned means
        // that the chests come before the other enemies.
        if (GameplayController::Floor() == 53)
            EXPECT_TRUE(chests >= 1 && chests <= std::ssize(wave) / 2 && std::ranges::is_partitioned(wave, isChest));
        else
            EXPECT_EQ(chests, 0);
        WinWave();
    }
}

TEST_F(FloorLoopTest, TheWaveBarShowsWhatIsLeftOfTheWholeWave) {
    StartEmptyBattle(2);
    EnemyControl& first = AwaitWave();
    Step(2);
    EXPECT_FLOAT_EQ(Hud().waveBar, 1);
    // Enemies count by their health, not their number: if the first has 30 of 100 points in all,
    // its death leaves the bar at 0.7.
    const float share = (first.MaxHp() / (first.MaxHp() + Enemies().at(1)->MaxHp())).ToFloat();
    Kill(first);
    Step(2);
    EXPECT_NEAR(Hud().waveBar, 1 - share, 1e-4);
}

TEST_F(FloorLoopTest, WavesMakeNoObjectsOnceThePoolsAreWarm) {
    // Equal waves of two enemies, so that the number of objects does not depend on which wave is
    // looked at.
    ReinstallWith("Data/WaveConfig", R"([{"startFloor": 1, "waveCount": 1, "enemyCountInWave": [2]}])");
    StartEmptyBattle(5, LastWaveOf(5));
    AwaitWave();
    // Leaving the boss keeps the battle on fake waves, and the floor does not end during the
    // count.
    Battle().LeaveBoss();
    const auto winWaves = [this](int count) {
        for (int wave = 0; wave < count; ++wave) {
            WinWave();
            // Gives drops and effects the time to go back to their pools.
            Run(3);
        }
        // A chicken on its visit would add to the count, so it is waited out.
        RunUntil([this] { return World().Root().FindNamed("Chicken") == nullptr; });
    };
    winWaves(60);
    const int warm = ObjectCount();
    winWaves(10);
    EXPECT_EQ(ObjectCount(), warm);
}

TEST_F(FloorLoopTest, ASecondSceneJoinsTheFirstBattleAndStartsItAfresh) {
    // A wide screen spreads the slots, so a second scene that spread them once more would move the
    // hero.
    Screen::SetSize({1080, 1920});
    StartBattle({KNIGHT}, 5, LastWaveOf(5));
    AwaitWave();
    const GameplayController* first = &Battle();
    const Vec3 slot = HeroOnField(KNIGHT).Position();
    // Leaves the scene dimmed, to show that the fresh start clears this too.
    Battle().TurnOffLight();

    MoveToFloor(2);
    // The second scene brings its own controller and camera, but the first controller has to
    // remain the one in charge, with its camera as the main one.
    LoadBattleScene();
    AwaitWave();
    EXPECT_EQ(&Battle(), first);
    EXPECT_EQ(World().Root().FindAll<GameplayController>(true).size(), 1);
    EXPECT_EQ(Camera::Main(), &Battle().Camera());
    EXPECT_EQ(World().Find<Background>()->imgBG->color, WHITE);
    EXPECT_FLOAT_EQ(HeroOnField(KNIGHT).Position().x, slot.x);
    EXPECT_EQ(Enemies().size(), 2) << "one loop, one wave";

    // The first battle stood at a boss; here one win has to lead to the second wave.
    WinWave();
    EXPECT_TRUE(RunUntil([] { return GameplayController::Wave() == 2; }, 1)) << "the old boss is forgotten";
}

TEST_F(FloorLoopTest, TheFieldLiesEmptyWhileThereIsNoHud) {
    StartBattle({KNIGHT}, 2);
    // Long enough for the first chicken to come, so the HUD vanishes while one is about.
    Run(11);
    Hud().Owner().Destroy();
    Step();
    // A booster has to bear the missing HUD as well, and the long run covers the chicken's next
    // visit.
    Boost(6);
    Run(70);
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_THAT(Battle().GetHeroes(), testing::IsEmpty());
}
