/*
 * Tests the prize wheel from the spin to the payment. The fixture installs a reward table with one
 * possible winner and opens the wheel; the tests then run the clock relative to the wheel's total
 * turning time. Cash is paid some time after the stop while a hero is shown at once, and leaving,
 * relaunching or a second finished video must not change what is paid.
 */
#include "screens/ScreensTest.h"
#include "screens/main/luck/SpinningWheel.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

class WheelScreenTest : public ScreensTest {
protected:
    // Counts from zero, so it is the row with id 3.
    static constexpr int WINNING_SECTOR = 2;

    // Opens a wheel that always stops on that reward.
    void OpenWith(int type, int id, int value) {
        // The first two rows carry no ratio, which leaves the third as the one that can be drawn.
        ReinstallWith("Data/WheelRewards", fmt::format(R"([{{"id": 1}}, {{"id": 2}},
            {{"id": 3, "rewardType": {}, "rewardId": {}, "rewardValue": {}, "ratio": 1}}])",
                                                       type, id, value));
        Hub().ShowSpinningWheel();
        Run(0.3);
    }
};

TEST_F(WheelScreenTest, StopsOnTheDrawnSectorAndPaysHalfAsMuchAgainTwoSecondsLater) {
    OpenWith(IDs::REWARD_TYPE_CASH_BY_FLOOR, 0, 2);
    const float before = Cash();
    // The reward value of 2 is paid with half as much again: 2 x 1.5 = 3 floor wins.
    const BigNumberAlpha prize = LogicAPI::GetCashWinFloor() * 3.0f;
    Click("mBtnSpin");
    Run(SpinningWheel::TOTAL_TIME + 1);
    // The sectors start at the second child, hence the 1 added to the index.
    EXPECT_NEAR(Shown("mContent")->Child(1 + WINNING_SECTOR).Child(1).Position().x, 0, 0.01);
    EXPECT_TRUE(Shown("wheel_light")->IsWithin(Shown("mContent")->Child(1 + WINNING_SECTOR)));
    EXPECT_TRUE(Says("x" + prize.GetKKKString(), *Shown("Result")));
    EXPECT_EQ(Cash(), before);
    PressBack();
    EXPECT_EQ(Top(), "SpinningWheel");

    // Now 2.1 seconds after the stop, just past the delay before payment.
    Run(1.1);
    EXPECT_FLOAT_EQ(Cash(), before + prize.ToFloat());
    Click("btnBack");
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(WheelScreenTest, AHeroIsCelebratedAtTheStop) {
    OpenWith(IDs::REWARD_TYPE_UNLOCK_HERO, 9, 1);
    Click("mBtnSpin");
    Run(SpinningWheel::TOTAL_TIME + 0.1);
    EXPECT_TRUE(Hero(9).Unlocked());
    EXPECT_EQ(Top(), "RewardHeroPopup");
    EXPECT_FALSE(Hub().SpinningWheel()->IsLock());
}

TEST_F(WheelScreenTest, LeavingInMidTurnPaysOnce) {
    OpenWith(IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 5);
    Click("mBtnSpin");
    Away(1);
    Away(1);
    Run(SpinningWheel::TOTAL_TIME + 3);
    EXPECT_EQ(Wallet().Gold(), 5);

    // Starts a second spin as a finished video would, and the relaunch cuts it short; its 5 gold
    // must still arrive, making 10.
    Hub().SpinningWheel()->OnRewardedAdCompleted();
    Run(1);
    Relaunch();
    EXPECT_EQ(Wallet().Gold(), 10);
}

TEST_F(WheelScreenTest, AVideoSpinKeepsTheFreeSpinAndStartsOnce) {
    OpenWith(IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 5);
    Hub().SpinningWheel()->OnRewardedAdCompleted();
    Run(SpinningWheel::TOTAL_TIME - 1);
    Hub().SpinningWheel()->OnRewardedAdCompleted();
    // Ends 3 seconds after the first spin's stop, so its 5 gold has been paid once and the second
    // video has added nothing.
    Run(4);
    EXPECT_EQ(Wallet().Gold(), 5);
    EXPECT_TRUE(Game().WheelData().FreeSpin());
}

} // namespace
