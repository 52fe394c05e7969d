/*
 * Checks where a wave stands, first on the layouts drawn by themselves and then in running
 * battles. The heroes' slots are measured on screens of different shapes.
 */
#include "battle/controller/Formations.h"

#include "battle/support/BattleTest.h"
#include "engine/graphics/Screen.h"

#include <set>

using namespace Engine;

class FormationsTest : public BattleTest {};

TEST_F(FormationsTest, EveryWaveOfUpToFiveHasAPlaceOfItsOwnForEachEnemy) {
    for (int size = 1; size <= 5; ++size) {
        for (int closeCombat = 0; closeCombat <= size; ++closeCombat) {
            // Layouts are drawn at random, so each mix of fighters is tried twenty times. A layout
            // may have more places than enemies, but no place twice.
            for (int draw = 0; draw < 20; ++draw) {
                const auto layout = Formations::Draw(closeCombat, size);
                ASSERT_GE(std::ssize(layout), size) << closeCombat << " of " << size;
                std::set<std::pair<Formations::Column, int>> places;
                for (const Formations::Place& place : layout)
                    places.emplace(place.column, place.row);
                EXPECT_EQ(places.size(), layout.size());
            }
        }
    }
    // No layout exists for six, and the answer is an empty one.
    EXPECT_TRUE(Formations::Draw(1, 6).empty());
}

TEST_F(FormationsTest, WavesStandLevelLoweredAndRaisedByTurns) {
    // Nine waves of one enemy keep all four measurements on the same floor.
    ReinstallWith("Data/WaveConfig", R"([{"startFloor": 1, "waveCount": 9, "enemyCountInWave": [1]}])");
    StartEmptyBattle();
    std::vector<Vec3> places;
    for (int wave = 0; wave < 4; ++wave) {
        places.push_back(AwaitWave().Position());
        WinWave();
    }
    // The tolerance leaves room for a random shift of 0.15, so a lowered wave is between 0.1 and
    // 0.4 below the first.
    EXPECT_NEAR(places[1].y - places[0].y, -0.25f, 0.1501f);
    EXPECT_NEAR(places[2].y - places[0].y, 0.25f, 0.1501f);
    EXPECT_NEAR(places[2].x, places[0].x, 0.3001f);
    // The fourth wave is level again, exactly where the first stood.
    EXPECT_EQ(places[3].XY(), places[0].XY());
    EXPECT_LT(places[0].z, 700) << "a lone enemy is as near as any other";
}

TEST_F(FormationsTest, AWiderScreenSpreadsTheSlots) {
    const auto slotOn = [this](Vec2 screen) {
        Restart();
        Screen::SetSize(screen);
        StartBattle();
        AwaitWave();
        return HeroOnField(KNIGHT).Position().x;
    };
    const float authored = slotOn({720, 1560});
    // Both screens are 6 by 13 in shape, so more pixels alone change nothing; 9 by 16 is wider and
    // moves the slot.
    EXPECT_NEAR(slotOn({1080, 2340}), authored, 1e-4);
    EXPECT_NEAR(slotOn({1080, 1920}), 0.35f + authored * 1.389f, 1e-2);
}
