/*
 * Tests which waves, enemies, bosses, places and rewards a floor brings, mostly with small tables
 * put in place of the shipped ones. The setup gives floors 1 to 6 three waves and floors from 7 on
 * two, with a boss wave added on floor 5. Where chance decides, a test draws a hundred times and
 * looks at the whole set.
 */
#include "support/GameTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

class FloorsTest : public GameTest {
protected:
    void SetUp() override {
        ReinstallWith("Data/WaveConfig", R"([{"startFloor": 1, "waveCount": 3, "enemyCountInWave": [5]},
            {"startFloor": 7, "waveCount": 2, "enemyCountInWave": [1]}])");
    }

    static EnemiesGroup& Floors() { return Game().EnemiesGroup(); }

    static std::set<int> BossesOn(int floor) {
        MoveToFloor(floor);
        std::set<int> ids;
        for (int i = 0; i < 100; ++i)
            ids.insert(Floors().GetBaseEliteBossUnlocked(0)->id);
        return ids;
    }
};

TEST_F(FloorsTest, EveryFifthFloorEndsInABossWave) {
    std::string played;
    // OpenNewWave and OpenNewFloor take their arguments by reference and move them on, so neither
    // loop has an increment of its own.
    for (int floor = 1, wave = 1; floor <= 7; played += ' ') {
        for (const int count = Floors().CurrentWavesCount(); wave <= count; Floors().OpenNewWave(wave)) {
            const WaveDefinition next = Floors().GetBaseWave().value();
            // A boss wave is told by its lack of ordinary enemies, so the two signs must agree.
            EXPECT_EQ(next.arrIdEnemy.empty(), next.bossType == WaveDefinition::BOSS_WAVE);
            played += next.arrIdEnemy.empty() ? "B" : std::to_string(next.id);
        }
        Floors().OpenNewFloor(floor, wave);
    }
    EXPECT_EQ(played, "123 123 123 123 123B 123 12 ");
}

TEST_F(FloorsTest, AFakeWaveKeepsTheBossWaiting) {
    MoveToFloor(5);
    // Opening from wave 3 leads to wave 4, the boss wave. The fake wave supplies enemies without
    // using that one up.
    int wave = 3;
    Floors().OpenNewWave(wave);
    EXPECT_THAT(Floors().GetFakeWave()->arrIdEnemy, Not(IsEmpty()));
    EXPECT_EQ(Floors().CurrentWavesCount(), 4);
}

TEST_F(FloorsTest, AQuitInMidVictoryReplaysTheLastWave) {
    MoveToFloor(5);
    // Opening from the last wave moves past the fourth; a relaunch at that point has to return to
    // it and not to the next floor.
    int wave = 4;
    Floors().OpenNewWave(wave);
    Relaunch();
    EXPECT_EQ(Floors().Floor(), 5);
    EXPECT_EQ(Floors().Wave(), 4);
}

TEST_F(FloorsTest, WavesHoldEachTankOnceAndStandInOrderOfRole) {
    ReinstallWith("Data/Enemy", R"([{"id": 1, "active": true, "background": 1, "typeInCombat": 4, "floorUnlock": 2},
        {"id": 2, "active": true, "background": 1, "typeInCombat": 2, "floorUnlock": 2},
        {"id": 3, "active": true, "background": 1, "typeInCombat": 1},
        {"id": 4, "active": true, "background": 1, "typeInCombat": 1},
        {"id": 5, "active": true, "background": 2}, {"id": 6, "background": 1}])");
    // Five places are to be filled, but only 3 and 4 may appear on floor 1, and each of them once,
    // so the wave stays at two. Enemy 5 has another background and 6 is not active.
    EXPECT_THAT(Floors().GetBaseWave()->arrIdEnemy, UnorderedElementsAre(3, 4));
    MoveToFloor(2);
    EXPECT_THAT(Floors().GetListEnemyUnlocked(), ElementsAre(1, 2, 3, 4));
    for (int i = 0; i < 100; ++i) {
        const std::vector<int> ids = Floors().GetBaseWave()->arrIdEnemy;
        // Four enemies for five places means that one must repeat, but it may not be enemy 3.
        EXPECT_THAT(ids, AllOf(SizeIs(5), Contains(3).Times(Le(1))));
        EXPECT_TRUE(std::ranges::is_sorted(ids, {}, [](int id) { return Floors().GetBaseEnemy(id)->typeInCombat; }));
    }
}

// The battle keeps pools for elite bosses alone.
TEST_F(FloorsTest, ABossTableHoldsEliteBossesAlone) {
    ReinstallWith("Data/Boss", R"([{"id": 1, "active": true, "background": 1, "floorUnlock": 5, "type": 0},
        {"id": 2, "active": true, "background": 1, "floorUnlock": 5, "type": 2},
        {"id": 3, "active": true, "background": 1, "floorUnlock": 5, "type": 1},
        {"id": 4, "active": true, "background": 1, "floorUnlock": 5}])");
    EXPECT_THAT(BossesOn(30), ElementsAre(3, 4));
    EXPECT_TRUE(Logged("Data/Boss refuses the enemy 1 of type 0"));
    EXPECT_TRUE(Logged("Data/Boss refuses the enemy 2 of type 2"));
    // A record without a type counts as an elite boss, which is why 4 is kept.
    EXPECT_EQ(Floors().GetBaseEliteBossUnlocked(4)->type, IDs::BOSS_ELITE);
}

TEST_F(FloorsTest, PlacesFollowTheStoryAndThenChance) {
    ReinstallWith("Data/FloorStoryConfig",
                  R"([{"Floor": 4, "races": [2], "bg": 21}, {"Floor": 1, "races": [1], "bg": 12}])");
    ReinstallWith("Data/FloorRandomConfig", R"([{"races": [1, 1], "bgs": [53]}])");
    // An entry holds until the next one begins, in floor order whatever the order in the table:
    // floor 3 still has the place of floor 1. After 150 the random table takes over.
    for (const auto& [floor, background] : {std::pair{3, 12}, {4, 21}, {150, 21}, {151, 53}}) {
        MoveToFloor(floor);
        EXPECT_EQ(Floors().IdBackground(), background);
    }
    // Race 1 is listed twice in the random table, so each of its enemies is listed twice too.
    EXPECT_THAT(Floors().GetListEnemyUnlocked(), ElementsAre(1, 1, 2, 2, 3, 3));
}

TEST_F(FloorsTest, ABossIsMetOnItsOwnFloorAndByChanceAfterIt) {
    ReinstallWith("Data/FloorStoryConfig",
                  R"([{"Floor": 1, "races": [1], "bg": 11}, {"Floor": 15, "races": [9], "bg": 11},
        {"Floor": 25, "races": [1], "bg": 11}])");
    // Boss 2 is the only one met on floor 10, while floor 25 draws between 1 and 2.
    EXPECT_THAT(BossesOn(10), ElementsAre(2));
    EXPECT_THAT(BossesOn(25), ElementsAre(1, 2));
    EXPECT_EQ(Floors().GetBaseEliteBossUnlocked(7)->id, 7);

    // Nobody is of race 9.
    EXPECT_THAT(BossesOn(16), ElementsAre(1, 2, 3));
    // One enemy stands in, since an empty list would look like a boss wave.
    EXPECT_THAT(Floors().GetBaseWave()->arrIdEnemy, SizeIs(1));
    EXPECT_TRUE(Logged("races of floor 16"));
}

TEST_F(FloorsTest, KnowsThisFloorsRewardAndTheNext) {
    ReinstallWith("Data/FloorReward", R"([{"Floor": 2, "rewardTypes": [4], "rewardIds": [-1], "rewardValues": [6]},
        {"Floor": 5, "rewardTypes": [2], "rewardIds": [3], "rewardValues": [1]}, {"Floor": 6}])");
    EXPECT_THAT(Floors().GetFloorRewards(), IsEmpty());
    int floor = 1;
    int wave = 1;
    Floors().OpenNewFloor(floor, wave);
    // The floor being played counts: on floor 2 the next reward is its own, and on floor 3 it is
    // that of floor 5.
    EXPECT_EQ(Floors().NextFloorReward(), 2);
    EXPECT_THAT(Floors().GetFloorRewards(), ElementsAre(RewardInfo(4, 2, 6)));
    Floors().OpenNewFloor(floor, wave);
    EXPECT_EQ(Floors().NextFloorReward(), 5);
    // An entry without reward arrays is left out of the table.
    EXPECT_FALSE(Floors().FloorRewards().contains(6));
}

TEST_F(FloorsTest, EveryThirdMysteryChestHoldsAHeroAtTheLatest) {
    ReinstallWith("Data/MysteryChestRewards", R"([{"rewardType": 10, "rewardValue": 1, "ratio": 1}])");
    // The table can only yield type 10, so the hero on draws 3 and 6 comes from the count of
    // chests, which has to survive the relaunch after each draw.
    for (int draw = 1; draw <= 6; ++draw, Relaunch())
        EXPECT_EQ(Floors().OpenChest(), draw % 3 == 0 ? RewardInfo(2, -3, 1) : RewardInfo(10, 0, 1));
    EXPECT_EQ(Cash(), 0);
}

} // namespace
