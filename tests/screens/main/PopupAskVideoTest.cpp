/*
 * Opens the video offer popup for cash, the roulette and boss time, clicks its buttons and checks
 * the wallet, the texts and the panel left on top. For cash, the fixture gives the popup a claim
 * callback and notes the balance. Gains are measured from that note, so they count from the latest
 * offer.
 */
#include "screens/main/offers/PopupAskVideo.h"

#include "screens/PopupTest.h"

using namespace Pellbolt;
using UI::PopupAskVideo;

namespace {

class PopupAskVideoTest : public PopupTest {
protected:
    void OfferCash(int layout, int tracking) {
        const RewardInfo cash(IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_CASH, 100);
        Hub().ShowPopupAskVideo(
            layout, cash, [cash] { LogicAPI::ClaimReward(cash); }, {}, 20, "Cash", tracking, "");
        // Read before any click, so a payment from an earlier offer is not counted again.
        mCashBefore = Cash();
        Wait(0.5);
    }

    long Gained() const { return std::lround(Cash() - mCashBefore); }

    float mCashBefore = 0;
};

TEST_F(PopupAskVideoTest, TheChickensCashComesOnceOrForAVideoFiveTimes) {
    OfferCash(PopupAskVideo::VIDEO, PopupAskVideo::CHICKEN);
    EXPECT_FALSE(Shown("mBtnWatch"));
    Click("mBtnClaim");
    EXPECT_EQ(Gained(), 100);

    Game().ChickenData().UnlockFirstChicken();
    Game().TutorialsGroup().DoneChicken();
    OfferCash(PopupAskVideo::VIDEO, PopupAskVideo::CHICKEN);
    Click("mBtnNoThanks");
    EXPECT_EQ(Gained(), 100);

    OfferCash(PopupAskVideo::VIDEO, PopupAskVideo::CHICKEN);
    WatchVideo("mBtnWatch");
    Step(8);
    EXPECT_EQ(Gained(), 500);
    EXPECT_EQ(Top(), "GameplayPanel");
}

TEST_F(PopupAskVideoTest, TheRouletteIsFreeOnceThenSoldOnceAndRunsOut) {
    Hub().ShowPopupAskRdBooster();
    Wait(1);
    Click("mBtnClaim");
    EXPECT_EQ(Game().ShopGroup().GetItemShopData(6)->TimeCD(), 120);
    Wait(8);
    PressBack();
    Click("mBtnContinue");
    EXPECT_EQ(Top(), "GameplayPanel");

    Wallet().AddGold(100);
    Hub().ShowPopupAskRdBooster();
    Wait(1);
    Click("mBtnGold");
    // The price is not fixed here; the second click just has to leave the same balance.
    const int left = Wallet().Gold();
    EXPECT_LT(left, 100);
    Click("mBtnGold");
    EXPECT_EQ(Wallet().Gold(), left);

    Hub().ShowPopupAskRdBooster();
    // Left alone, the offer closes itself between 7.3 and 7.7 seconds after it opens.
    Wait(7.3);
    EXPECT_EQ(Top(), "PopupAskVideo");
    Wait(0.4);
    EXPECT_EQ(Top(), "GameplayPanel");
}

TEST_F(PopupAskVideoTest, BossTimeIsSoldForItsGold) {
    Hub().ShowPopupAskVideoTimeBoss();
    Wait(0.5);
    Click("mBtnGold");
    EXPECT_TRUE(Says("Not enough gold"));
    Wallet().AddGold(150);
    Click("mBtnGold");
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_GT(GameplayController::BoostBossTimeRatio(), 1);
}

TEST_F(PopupAskVideoTest, TheShopsCashIsGrantedForAFreeClaimAndShowsItsWait) {
    InfoItemShopData& item = *Game().ShopGroup().GetItemShopData(10);
    // With a free claim in hand the watch button pays without a video, and pays 1300 rather than
    // the callback's 100.
    item.ClaimFree(1);
    OfferCash(PopupAskVideo::GOLD_OR_VIDEO, PopupAskVideo::ONLINE_CASH);
    Click("mBtnWatch");
    EXPECT_EQ(Gained(), 1300);

    item.ActiveDelayClaim(69);
    OfferCash(PopupAskVideo::GOLD_OR_VIDEO, PopupAskVideo::ONLINE_CASH);
    // 69 seconds read as 1:09; matching just "1:0" leaves room for the half second already waited.
    EXPECT_TRUE(Says("Wait...(1:0"));
}

} // namespace
