/*
 * Buys boosters from the shop and checks the controller's static values, the HUD's list and the
 * dimmed background together. The scene is dimmed for several reasons at once, boosters and
 * tutorials among them, and brightens when the last has gone.
 */
#include "battle/scenery/Background.h"
#include "battle/support/BattleTest.h"

using namespace Engine;
using Controller = GameplayController;

class BoostersTest : public BattleTest {
protected:
    static constexpr int DAMAGE_ITEM = 6;

    // A light scene has a white background, so any other tint counts as dimmed.
    bool IsDimmed() { return World().Find<Background>()->imgBG->color != WHITE; }
};

TEST_F(BoostersTest, EachBoosterActsForItsTimeOnly) {
    // Reads all the values at once, so that the state after the boosters can be compared with the
    // one before as a whole.
    const auto values = [] {
        return std::tuple(Controller::BoostAtkRatio(), Controller::IsBoostingAtk(), Controller::BoostAtkSpeed(),
                          Controller::BoostAtkSpeedLevel(), Controller::BoostEarnCashRatio(),
                          Controller::BoostCooldownFatalityRatio(), Controller::AutoFatality());
    };
    StartEmptyBattle();
    Step(3);
    const auto neutral = values();
    EXPECT_EQ(neutral, std::tuple(1, false, 0, 0, 1, 1, false));

    for (const int item : {DAMAGE_ITEM, 7, 8, 9, 13})
        Boost(item, 10);
    EXPECT_EQ(values(), std::tuple(2, true, 2, 4, 2, 2, true));
    EXPECT_EQ(Hud().boosters.size(), 5);
    EXPECT_TRUE(Hud().slotsGlow && IsDimmed());

    // Two seconds more than the boosters last.
    Run(12);
    EXPECT_EQ(values(), neutral);
    EXPECT_THAT(Hud().boosters, testing::IsEmpty());
    EXPECT_FALSE(Hud().slotsGlow || IsDimmed());
}

TEST_F(BoostersTest, BoostersOfATypeMultiplyAndAnIdleOneHidesNothing) {
    ReinstallWith("Data/Shop", R"([
        {"id": 1, "type": 4, "rewardTypes": [5], "rewardIds": [1], "rewardValues": [60]},
        {"id": 2, "type": 4, "rewardTypes": [5], "rewardIds": [1], "rewardValues": [60]},
        {"id": 3, "type": 6, "rewardTypes": [5], "rewardIds": [1], "rewardValues": [1]}])");
    StartEmptyBattle();
    Boost(1);
    EXPECT_TRUE(IsDimmed());
    Boost(2);
    Boost(3);
    // Each of the three doubles the damage: 2 * 2 * 2 = 8, where adding would give 6.
    EXPECT_EQ(Controller::BoostAtkRatio(), 8);
    EXPECT_EQ(Hud().boosters.size(), 2) << "a permanent booster has no view";
}

TEST_F(BoostersTest, TheSceneStaysDimmedWhileAnyReasonIsLeft) {
    StartEmptyBattle();
    Boost(DAMAGE_ITEM, 2);
    Battle().TurnOffLightTutorial();
    // The tutorial brightens just what it dimmed itself; the booster still runs.
    Battle().TurnOnLightTutorial();
    EXPECT_TRUE(IsDimmed());

    Battle().TurnOffLight();
    // The booster of two seconds has ended by now, and the call above is the one reason left.
    Run(4);
    EXPECT_FALSE(Controller::IsBoostingAtk());
    EXPECT_TRUE(IsDimmed());
    Battle().TurnOnLight();
    EXPECT_FALSE(IsDimmed());
}
