/*
 * Checks the popups that give something away during play: the chicken's gift, the mine's income,
 * the cup for a record, and two that merely display a reward. Each test reads the cash or gold
 * first, opens a popup, presses a button or starts a video, and compares the difference. Claims()
 * tells a gift that was taken from one that was declined. Some tests let a video finish after its
 * popup has gone, when the payment and the panel on top must both still be right.
 */
#include "engine/skeleton/Skeleton.h"
#include "screens/PopupTest.h"

using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

const RewardInfo FLOOR_CASH{IDs::REWARD_TYPE_CASH_BY_FLOOR, 0, 1};
const RewardInfo FIVE_GOLD{IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 5};

class GiftPopupsTest : public PopupTest {
protected:
    void OpenGift(const RewardInfo& reward) {
        Hub().ShowChickenRewardPopup(reward);
        Wait(1.3);
    }

    static float WinCash() { return LogicAPI::GetCashWinFloor().ToFloat(); }
    static int Claims() { return Game().ChickenData().CountClaim(); }
};

TEST_F(GiftPopupsTest, TheFirstChickenTriplesCashForFreeAndTheNextAsksForAVideo) {
    std::vector<std::string> events;
    // Declared after the list it writes to, and therefore destroyed before it.
    const Engine::Tracked listener;
    StandIns::OnAnalyticsEvent().Add(&listener, [&events](const std::string& name) { events.push_back(name); });
    const float before = Cash();
    OpenGift(FLOOR_CASH);
    EXPECT_FALSE(Shown("Icon", *Shown("btnClaimX")));
    Click("btnClaimX");
    EXPECT_NEAR(Cash(), before + WinCash() * 3, 0.5);

    // Uses up the free turn, so the next gift shows the video icon on its button.
    Game().ChickenData().UnlockFirstChicken();
    OpenGift(FIVE_GOLD);
    EXPECT_TRUE(Shown("Icon", *Shown("btnClaimX")));
    EXPECT_FALSE(Says("x3"));
    const int gold = Wallet().Gold();
    WatchVideo("btnClaimX");
    Wait(0.2);
    EXPECT_EQ(Wallet().Gold(), gold + 5);
    EXPECT_EQ(Claims(), 2);
    // Asks for two separate "chicken_show" entries, one for each popup, while other events may lie
    // between them.
    EXPECT_THAT(events, testing::IsSupersetOf({"chicken_show", "chicken_show", "chicken_request", "chicken_rewarded"}));
}

TEST_F(GiftPopupsTest, ThePlainButtonTakesCashOnceAndDeclinesAnythingElse) {
    const float before = Cash();
    OpenGift(FLOOR_CASH);
    Click("btnClaim");
    EXPECT_NEAR(Cash(), before + WinCash(), 0.5);

    const int gold = Wallet().Gold();
    OpenGift(FIVE_GOLD);
    Click("btnClaim");
    EXPECT_EQ(Wallet().Gold(), gold);
    // Only the cash counts as a claim. The plain button turned the gold down, and the wallet is
    // unchanged.
    EXPECT_EQ(Claims(), 1);
    EXPECT_EQ(Top(), "GameplayPanel");
}

// The fixture fails on a missing text, which one of the boosters has for a title.
TEST_F(GiftPopupsTest, EveryGiftOfTheChickenCanBeShownAndClaimed) {
    const auto& gifts = Game().ChickenData().baseData().rewards;
    for (const ChickenRewardDefinition& gift : gifts) {
        OpenGift(gift.GetReward());
        Click("btnClaimX");
        Wait(0.2);
    }
    EXPECT_EQ(Claims(), std::ssize(gifts));
}

TEST_F(GiftPopupsTest, ALateVideoPaysOnceAndClosesNoOtherPopup) {
    Game().ChickenData().UnlockFirstChicken();
    const int gold = Wallet().Gold();
    OpenGift(FIVE_GOLD);
    WatchVideo("btnClaimX");
    // The gift is closed and another popup opened before the video ends. Its 5 gold must still
    // come, without closing the popup that is now on top.
    Hub().BtnBackLayer_Pressed();
    Hub().ShowDailyRewardPanel();
    Wait(0.5);
    EXPECT_EQ(Wallet().Gold(), gold + 5);
    EXPECT_EQ(Top(), "DailyReward");

    Hub().ShowTimeRewardPopup();
    Wait(0.5);
    WatchVideo("btnClaimX");
    // Empties the mine while the video is pending, so that its late answer has nothing left to
    // pay.
    Game().CastleGroup().ClaimMine();
    const float cash = Cash();
    Wait(0.5);
    EXPECT_EQ(Cash(), cash);
}

TEST_F(GiftPopupsTest, TheMineBecomesClaimableWhileItsPopupIsOpen) {
    Game().CastleGroup().ClaimMine();
    Hub().ShowTimeRewardPopup();
    Wait(0.5);
    const float before = Cash();
    const auto& shine = *Shown("btnClaim")->Find<Engine::Skeleton>();
    // Pressed too early: the mine was claimed just before, so the popup stays open and the button
    // is not highlighted.
    Click("btnClaim");
    EXPECT_EQ(shine.AnimationName(), "disable");
    EXPECT_EQ(Top(), "TimeRewardPopup");

    Pass(CastleGroup::MIN_TIME_MINE + 1);
    Step();
    EXPECT_EQ(shine.AnimationName(), "high_light");
    EXPECT_TRUE(Says("TOTAL PLAYTIME: 01:00:0"));
    Click("btnClaim");
    // Measured from before the early press, so this also shows that it paid nothing: 60 * 15 = 900
    // in total.
    EXPECT_NEAR(Cash(), before + 60 * 15, 2);
}

TEST_F(GiftPopupsTest, TheCupIsLockedUntilItsButtonsAndLeadsToTheVictory) {
    const int gold = Wallet().Gold();
    Hub().ShowRankingRewardsPopup(FIVE_GOLD, "Record", "Well done");
    Wait(0.5);
    EXPECT_FALSE(Shown("mBtnNoThanks"));
    PressBack();
    EXPECT_EQ(Top(), "RankingRewardPopup");

    WatchVideo("mBtnClaim");
    Wait(0.5);
    // Declining after the video has started changes nothing; the 5 gold arrive all the same.
    Click("mBtnNoThanks");
    Wait(1.5);
    EXPECT_EQ(Wallet().Gold(), gold + 5);
    Click("mBtnContinue");
    EXPECT_EQ(Top(), "VictoryPopup");
}

TEST_F(GiftPopupsTest, TheBriefcaseAndTheShopsChestOnlyShow) {
    const float cash = Cash();
    const int gold = Wallet().Gold();
    Hub().ShowRewardPopup(FIVE_GOLD);
    Wait(2);
    EXPECT_TRUE(Says("x5"));
    Hub().ShowEconomyPanel(Lumafen::BigNumberAlpha(500));
    Wait(0.5);
    EXPECT_FALSE(Shown("mBtnClaim"));
    Wait(0.6);
    Click("mBtnClaim");
    Wait(0.1);
    Click("btnBack");
    EXPECT_EQ(Top(), "GameplayPanel");
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Wallet().Gold(), gold);
}

} // namespace
