/*
 * Checks the tap meter: how taps fill it, how its points become a speed bonus, and how time,
 * boosters and tutorials act on it. The taps are real input events sent through the scene, two
 * frames each, and the tests read the points, the bonus and the fake HUD's log afterwards. Several
 * tests stop time first, so that nothing drains between taps.
 */
#include "battle/tap/TapMechanics.h"

#include "battle/GameplayConfig.h"
#include "battle/support/BattleTest.h"
#include "engine/particles/ParticleEmitter.h"
#include "theme/Pictures.h"

using namespace Engine;

class TapMechanicsTest : public BattleTest {
protected:
    TapMechanics& Meter() { return *Hud().tapMeter; }

    void TapTimes(int count) {
        for (int tap = 0; tap < count; ++tap)
            Tap();
    }
};

TEST_F(TapMechanicsTest, TapsRaiseTheSpeedLevelByLevelAndTimeDrainsIt) {
    StartEmptyBattle();
    Battle().SlowMotionStart(0);
    // The taps add up over the rows: 6 taps give no bonus yet, the 7th gives 1.25, the 17th 1.5,
    // the 36th 1.75 and the 56th 2.
    for (const auto& [taps, speed] : {std::pair{6, 1.0f}, {1, 1.25f}, {10, 1.5f}, {19, 1.75f}, {20, 2.0f}}) {
        TapTimes(taps);
        EXPECT_EQ(TapMechanics::SpeedBonus(), speed);
    }
    TapTimes(50);
    // The points stop at 600, however many taps follow.
    EXPECT_EQ(Meter().TapPoint(), 600);
    EXPECT_TRUE(TapMechanics::IsMaxSpeed());

    Battle().SlowMotionEnd();
    Run(10);
    // Ten seconds take 300 of the 600 points, and the bonus falls with them.
    EXPECT_NEAR(Meter().TapPoint(), 300, 1);
    EXPECT_EQ(TapMechanics::SpeedBonus(), 1.5f);
    Meter().ResetSpeed();
    EXPECT_EQ(TapMechanics::SpeedBonus(), 1);
}

TEST_F(TapMechanicsTest, TapsOnWidgetsOrBesideTheFieldDoNothing) {
    StartEmptyBattle();
    Tap({0, 7.5f});
    // The shade lies over the HUD, so the same tap in the middle of the field no longer reaches
    // it.
    Pellbolt::Theme::AddShade(Hud().Owner());
    Tap();
    EXPECT_EQ(Meter().TapPoint(), 0);
}

TEST_F(TapMechanicsTest, ASpeedBoosterHoldsTheMeterUpAndTapsWhileThereAreEnemies) {
    const auto isTapping = [this] { return Meter().Owner().Find<ParticleEmitter>() != nullptr; };
    StartEmptyBattle(1, 3);
    // Leaves the result open once the last wave is won. Otherwise the next floor would start and
    // bring new enemies to tap.
    Screens().closeResults = false;
    Boost(7);
    Run(5);
    EXPECT_EQ(Meter().TapPoint(), 480);
    EXPECT_EQ(TapMechanics::SpeedBonus(), 2);
    EXPECT_TRUE(isTapping());
    WinWave();
    Run(1);
    EXPECT_FALSE(isTapping());
}

TEST_F(TapMechanicsTest, TheTeamsChancesOfCashForATapAddUp) {
    // Two heroes with 50 each make 100 percent, so each of the ten taps must pay, and chance plays
    // no part.
    ReinstallWithGear(Pellbolt::IDs::ATT_TAP_CASH_CHANCE, 50);
    StartBattle({KNIGHT, ARCHER}, 20);
    Battle().SlowMotionStart(0);
    const float before = Cash();
    TapTimes(10);
    EXPECT_EQ(Screens().Count("PlayPayByCashFX"), 10);
    EXPECT_NEAR(Cash() - before, 10 * Pellbolt::LogicAPI::GetOnlineCashPerSecond().ToFloat(), 1);
}

TEST_F(TapMechanicsTest, OtherTablesTakeEffectAtOnce) {
    StartEmptyBattle();
    TapTimes(3);
    Meter().Apply({10, 20, 30, 40, 50}, {0, 0, 0, 0, 0}, {1, 3, 5, 7, 9}, {10, 10, 10, 10, 10});
    TapTimes(2);
    // The three taps from before the change still count: with the two after it, they reach the
    // bonus of 5 from the new table.
    EXPECT_EQ(TapMechanics::SpeedBonus(), 5);
}

TEST_F(TapMechanicsTest, TheSecondTapTutorialEndsAtLevelThree) {
    StartEmptyBattle();
    Game().TutorialsGroup().DoneTap();
    // Set while the second tap tutorial is the one in progress; taps must still fill the meter
    // then.
    GameplayConfig::isPlayingTutorial() = true;
    TapTimes(30);
    EXPECT_TRUE(Game().TutorialsGroup().IsInTap314());
    TapTimes(12);
    EXPECT_EQ(Hud().Count("HideTutorialTap314"), 1);

    const float points = Meter().TapPoint();
    Run(2);
    EXPECT_EQ(Meter().TapPoint(), points) << "any other tutorial holds the meter";
}

TEST_F(TapMechanicsTest, AHintComesThreeMinutesAfterTheLastTapAndGoesAgain) {
    StartEmptyBattle();
    // These 25 seconds show that the tap restarts the wait. Counted from the start, the hint would
    // be due before the next check, after 25 + 179 = 204 seconds.
    Step(100, 0.25f);
    Tap();
    // 716 steps of 0.25 are 179 seconds, just short of the three minutes.
    Step(716, 0.25f);
    EXPECT_FALSE(Hud().Saw("ShowTutorialTapTapTap"));
    Run(15);
    EXPECT_EQ(Hud().Count("ShowTutorialTapTapTap"), 1);
    EXPECT_FALSE(Hud().Saw("HideTutorial"));
    Run(2);
    EXPECT_TRUE(Hud().Saw("HideTutorial"));
}
