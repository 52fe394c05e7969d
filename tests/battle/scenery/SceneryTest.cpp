/*
 * Checks what the player sees around the fight: camera shakes and zooms, the background of each
 * story floor and the angles that GameplayConfig computes. The camera tests start a battle without
 * heroes and read the camera's position and height after running for a while, some of them at time
 * scale 0 to tell what goes on during a pause.
 */
#include "battle/GameplayConfig.h"
#include "battle/scenery/Background.h"
#include "battle/support/BattleTest.h"
#include "engine/graphics/Camera.h"

using namespace Engine;

class SceneryTest : public BattleTest {
protected:
    // The furthest that the camera strays in that time.
    float Shaking(double seconds) {
        float furthest = 0;
        // The condition is never met, so RunUntil serves to sample the camera until the time is
        // up.
        RunUntil(
            [&] {
                furthest = std::max(furthest, Battle().Camera().Position().Length());
                return false;
            },
            seconds);
        return furthest;
    }
};

TEST_F(SceneryTest, AWeakShakeGivesWayToAStrongOneAndAPauseEndsBoth) {
    StartEmptyBattle();
    Battle().ShakeCamera();
    Battle().ShakeCameraForTap();
    // A tap's shake alone stays at or below 0.06, as checked further down, so a greater distance
    // shows that the strong one won.
    EXPECT_GT(Shaking(0.6), 0.06f);
    EXPECT_EQ(Shaking(0.5), 0);

    Battle().ShakeCameraForTap();
    EXPECT_NEAR(Shaking(1), 0.04f, 0.02f);
    Battle().SlowMotionStart(0);
    Step();
    Battle().SlowMotionEnd();
    EXPECT_EQ(Shaking(0.5), 0);
}

TEST_F(SceneryTest, AZoomStaysWithinThePictureAndRunsInAPause) {
    StartEmptyBattle();
    Battle().SlowMotionStart(0);
    Battle().ZoomInCamera({-9, -3, 600}, 0.2f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Battle().Camera().halfHeight, 6);
    // The centre may go no further than 4.1 less half the width of the view, 6 * 720 / 1560 =
    // 2.77, so x stops at -1.33 instead of -9, and y at -1 instead of -3. The z of 600 is ignored.
    EXPECT_LT(Distance(Battle().Camera().Position(), {-(4.1f - 6 * 720.0f / 1560), -1, 0}), 1e-4);

    // The zoom in would take 1 second and the zoom out takes 0.2. Running for 1.1 shows that the
    // first was dropped and doesn't take over again.
    Battle().ZoomInCamera({0, 5, 0}, 1);
    Battle().ZoomOutCamera(0.2f);
    Run(1.1);
    EXPECT_EQ(Battle().Camera().halfHeight, Camera::REST_HALF_HEIGHT);
    EXPECT_EQ(Battle().Camera().Position(), Vec3{});
}

TEST_F(SceneryTest, EveryFloorOfTheStoryHasItsPlace) {
    StartEmptyBattle();
    Background& background = *World().Find<Background>();
    for (int floor = 1; floor <= Pellbolt::EnemiesGroup::LAST_STORY_FLOOR; ++floor) {
        Battle().ResumeVictoryAnim();
        const int id = Game().EnemiesGroup().IdBackground();
        ASSERT_TRUE(background.imgBG->sprite && background.imgFG->IsActive()) << id;
        // The id holds two numbers in its digits: 23 stands for background_2_3.
        EXPECT_EQ(background.imgBG->sprite->name, fmt::format("background_{}_{}", id / 10, id % 10));
    }
}

TEST(GameplayConfigTest, AnglesCountAnticlockwiseFromTheRight) {
    // The angles jump above the left side: straight up is 90, but up and to the left is -225, not
    // 135.
    const std::vector<std::pair<Vec3, float>> cases{{{1, 0}, 0},      {{0, 1}, 90},    {{0, -1}, -90},
                                                    {{-1, -1}, -135}, {{-1, 0}, -180}, {{-1, 1}, -225}};
    for (const auto& [to, angle] : cases)
        EXPECT_NEAR(GameplayConfig::GetZangleFromTwoPosition({}, to), angle, 1e-3);
}
