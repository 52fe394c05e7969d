/*
 * Tests the turning rotor by itself and then the slot machine screen built around it. The screen
 * tests swap in a reward table that makes the outcome predictable, skip some spins in the model,
 * pay for one on the screen and wait for its Continue button. Several of them leave or relaunch in
 * the middle of that to check that the prize is paid exactly once.
 */
#include "game/state/rewards/RewardViewer.h"
#include "screens/ScreensTest.h"
#include "screens/main/luck/SpinWheel.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

using RotorTest = GameTest;

TEST_F(RotorTest, BrakesOntoEveryPieceAndReportsItOnce) {
    Object& object = World().Root().AddChild("Rotor");
    auto& rotor = object.Add<SpinWheel>();
    rotor.mRotatorTransform = &object;
    rotor.mPieceRotation = 45;
    std::vector<int> stops;
    // Covers all eight 45 degree pieces, with 2 twice in a row so that a spin back onto the
    // current piece is tested too.
    const std::vector<int> pieces{5, 7, 0, 1, 6, 2, 2, 4, 3};
    for (const int piece : pieces) {
        rotor.spin(piece, [&stops](int stop) { stops.push_back(stop); });
        rotor.spin(0, [](int) { FAIL() << "a second spin took over"; });
        // Keeps the angle from before the last step, to compare with the final one; the frame
        // limit ends the loop if the rotor never stops.
        float lastInMotion = 0;
        for (int frame = 0; frame < 400 && rotor.isSpinning(); ++frame) {
            lastInMotion = object.Rotation();
            Step();
        }
        // The remainder handles the wrap at a full turn: 359.8 against 0 counts as 0.2 degrees,
        // not 359.8.
        EXPECT_NEAR(std::remainder(lastInMotion - object.Rotation(), 360), 0, 0.5) << "it snapped onto " << piece;
        EXPECT_EQ(object.Rotation(), 45 * piece);
        // Gives a repeated callback time to add an extra entry to the stops compared at the end.
        Step(3);
    }
    rotor.spin(1, [](int) { FAIL() << "a reset spin called back"; });
    Step(100);
    rotor.reset();
    Step(400);
    EXPECT_EQ(stops, pieces);
}

class SlotScreenTest : public ScreensTest {
protected:
    static constexpr int GOLD = 100;
    static constexpr int AFTER_A_SPIN = GOLD - SlotMachineGroup::GoldCost;

    static SlotMachineGroup& Machine() { return Game().SlotMachineGroup(); }

    // The first spin's booster, and pieces that come up almost whenever they may.
    void UsePieces(std::initializer_list<std::pair<int, int>> typesAndIds) {
        // This row has a chance of 1 against 10000000 for each added row, so it hardly ever wins
        // once the others may be drawn.
        std::string table = R"([{"RewardType": 5, "Chance": 1, "RewardIds": [1], "RewardQuantity": [1]})";
        for (const auto& [type, id] : typesAndIds)
            table += fmt::format(
                R"(, {{"RewardType": {}, "Chance": 10000000, "RewardIds": [{}], "RewardQuantity": [7]}})", type, id);
        ReinstallWith("Data/Roulette", table + "]");
    }

    // Skips that many spins and pays for the next one on the screen.
    void SpinAfter(int spins) {
        for (int spin = 0; spin < spins; ++spin)
            Machine().createSpinResult(false);
        // Sets the balance to exactly GOLD by adding the difference, which may be negative, so one
        // paid spin leaves AFTER_A_SPIN whatever the wallet held before.
        Wallet().AddGold(GOLD - Wallet().Gold());
        Hub().ShowSlotPanel();
        Step(2);
        Click("mBtnGold");
    }

    bool AwaitContinue() {
        return RunUntil([] { return Shown("mBtnContinue") != nullptr; }, 12);
    }
};

TEST_F(SlotScreenTest, NothingInterruptsASpin) {
    UsePieces({{IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD}});
    SpinAfter(1);
    // The free spin falls due while the paid one is still turning; neither it nor the clicks below
    // may start or charge for another.
    Pass(Machine().getFreeSpinCooldown() + 1);
    Run(1.5);
    Click("mBtnGold");
    PressBack();
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN);
    ASSERT_TRUE(AwaitContinue());
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN + 7);
    Click("mBtnContinue");
    Step(2);
    EXPECT_FALSE(Says("Free Spin In"));
    Click("mBtnClose");
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(SlotScreenTest, LeavingInMidSpinPaysOnce) {
    UsePieces({{IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD}});
    SpinAfter(1);
    Away(1);
    ASSERT_TRUE(AwaitContinue());
    EXPECT_TRUE(Says("x7"));
    Relaunch();
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN + 7);
    // The wallet is back at GOLD, so the same total is expected again, this time with the relaunch
    // coming right after the click.
    SpinAfter(0);
    Relaunch();
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN + 7);
}

TEST_F(SlotScreenTest, LocksFreeTheHeroAndLaterAChestThatQuittingDoesNotLose) {
    constexpr int CHEST_GOLD = 25;
    UsePieces({{IDs::REWARD_TYPE_UNLOCK_HOSTAGE, 2}, {IDs::REWARD_TYPE_UNLOCK_HOSTAGE, 3}});
    MoveToFloor(15);
    SpinAfter(1);
    ASSERT_TRUE(RunUntil([] { return Says(">1</color>/2"); }, 8));
    EXPECT_FALSE(Shown("mRewardHub"));
    SpinAfter(8);
    ASSERT_TRUE(AwaitContinue());
    EXPECT_TRUE(Says("Unlocked!") && Hero(7).Unlocked());
    Click("mBtnContinue");

    Pass(SlotMachineGroup::DELAY_SECONDS + 1);
    SpinAfter(10);
    ASSERT_TRUE(AwaitContinue());
    EXPECT_EQ(Shown("mChestRewardHub")->FindAll<RewardViewer>().size(), 4);
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN + CHEST_GOLD);
    Click("mBtnContinue");

    Pass(SlotMachineGroup::DELAY_SECONDS + 1);
    SpinAfter(10);
    // Quits once the chest is on screen but before Continue, so the gold has to survive the
    // relaunch.
    ASSERT_TRUE(RunUntil([] { return Shown("item_chest_SkeletonData") != nullptr; }, 10));
    Relaunch();
    EXPECT_EQ(Wallet().Gold(), AFTER_A_SPIN + CHEST_GOLD);
}

TEST_F(SlotScreenTest, EveryPieceOfGearHasAName) {
    for (const int gear : {101, 1401, 1501})
        EXPECT_NE(RewardInfo(IDs::REWARD_TYPE_PERK, gear, 1).GetName(), "");
}

} // namespace
