#include "engine/graphics/Screen.h"
#include "engine/scene/Time.h"
#include "game/ports/AdsPort.h"
#include "services/ads/AdsTest.h"
#include "services/sdk/IronSourceSdk.h"

using namespace Engine;
using namespace Lumafen;
using namespace Pellbolt;
using namespace testing;

namespace {

class AdManagerTest : public AdsTest {
protected:
    void Click(std::string_view button) {
        const Vec3 world = World().Overlay()->FindNamed(button)->Position();
        // World positions count from the centre of the screen at 100 pixels a unit, so a button at
        // x 1.5 is pressed 150 pixels right of the middle.
        const Vec2 point = Screen::Size() / 2 + Vec2{world.x, world.y} * 100;
        Input::Instance().Post({InputEvent::Kind::Press, point});
        Input::Instance().Post({InputEvent::Kind::Release, point});
        Step(2);
    }

    void OpenCardForPlayer() {
        SetMode(AdMode::Player);
        Offer();
        ASSERT_TRUE(RunUntil([this] { return IsCardUp(); }, 0.1));
    }
};

} // namespace

TEST_F(AdManagerTest, TheGrantComesThreeFramesAfterTheQueueRanItAndOnlyOnce) {
    SetMode(AdMode::None);
    const int gold = Wallet().Gold();
    std::vector<int> goldSeenByAction;
    Ads().offerRewardVideo(
        RewardInfo(IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 7), {},
        [&] { goldSeenByAction.push_back(Wallet().Gold()); }, "spin");
    EXPECT_THAT(mCloud->events, IsEmpty());
    EXPECT_FALSE(IsInputBlocked());

    Ads().onRewardCallback("");
    // The repeated report must neither pay twice nor run the action twice.
    Ads().onRewardCallback("");
    Step(3);
    EXPECT_THAT(goldSeenByAction, IsEmpty());
    EXPECT_TRUE(mHost->watching);
    Step();
    // The action saw the balance without the 7, so it runs before the gold is added, although both
    // happen in the same frame.
    EXPECT_THAT(goldSeenByAction, ElementsAre(gold));
    EXPECT_EQ(Wallet().Gold(), gold + 7);
    EXPECT_FALSE(mHost->watching);
}

TEST_F(AdManagerTest, ASecondReportOfOneVideoDoesNotPayTheOfferThatItsActionMade) {
    SetMode(AdMode::None);
    // The action makes a fresh offer. The second report came in before that offer existed, so it
    // must not count for it, and mPaid stays 0.
    Ads().offerRewardVideo(
        &Scene(), [this] { Offer(); }, "spin");
    Ads().onRewardCallback("");
    Ads().onRewardCallback("");
    Settle();
    EXPECT_EQ(mPaid, 0);
}

TEST_F(AdManagerTest, AsksItsProvidersFromHighToNormal) {
    const auto watch = [this] {
        Offer();
        PlayOut();
        return NetworkOf("watch_rewarded_video");
    };
    EXPECT_TRUE(Ads().hasRewardVideo("spin"));
    EXPECT_EQ(watch(), "AdMob");
    EXPECT_THAT(mCloud->events,
                ElementsAre(SentEvent{"request_rewarded_video", {{"source", "spin"}}},
                            SentEvent{"watch_rewarded_video", {{"source", "spin"}, {"network", "AdMob"}}}));
    // High still believes that it is ready, and its refusal passes the turn on.
    AdScript::Of(AdFace::Admob).failLoads = true;
    EXPECT_EQ(watch(), "IronSource");
    // With the first two providers out, either of the remaining networks may serve, so the
    // expectation allows both.
    AdScript::Of(AdFace::IronSource).capped = true;
    EXPECT_THAT(watch(), AnyOf("AudienceNetwork", "UnityAds"));
    EXPECT_EQ(mPaid, 3);
}

TEST_F(AdManagerTest, AnInterstitialStandsInForAMissingVideoAndPaysEvenIfItFails) {
    // Rewarded videos are switched off in every provider, which leaves interstitials as the only
    // way to serve the offer.
    Ads().executeAll([](AdProvider& provider) { provider.getRewardVideoManager().setEnable(false); });
    for (const bool fails : {false, true}) {
        AdScript::Of(AdFace::Admob).failShows = fails;
        ASSERT_TRUE(Ads().hasRewardVideo("spin"));
        Offer();
        EXPECT_TRUE(IsInputBlocked());
        EXPECT_EQ(NetworkOf("show_interstitial_ad"), "AdMob");
        EXPECT_EQ(NetworkOf("watch_rewarded_video"), "AudienceNetwork");
        PlayOut();
        // Resetting the count lets each round prove its own single payment, also the round in
        // which the show fails.
        EXPECT_EQ(std::exchange(mPaid, 0), 1);
    }

    // An interstitial from this network alone is available, but it does not count as a reward
    // video.
    KeepOnly({AdFace::Audience});
    EXPECT_TRUE(Ads().hasInterstitial());
    EXPECT_FALSE(Ads().hasRewardVideo("spin"));
}

TEST_F(AdManagerTest, TheSwitchTakesAwayAndBringsBackAdsAtOnce) {
    SetMode(AdMode::None);
    EXPECT_FALSE(AdsPort::Instance().hasRewardVideo("spin"));
    // This leaves ample time for retries, which must not bring ads back while the mode is None.
    Run(40);
    EXPECT_FALSE(Ads().hasRewardVideo("spin"));
    EXPECT_FALSE(Ads().hasInterstitial());
    SetMode(AdMode::Ready);
    EXPECT_TRUE(AdsPort::Instance().hasRewardVideo("spin"));
}

TEST_F(AdManagerTest, TheGameStandsStillUnderTheCardUntilThePlayerClosesIt) {
    OpenCardForPlayer();
    const double before = Time::RealNow();
    // The card swallows the back press, so the game below must not see it.
    Input::Instance().Post({InputEvent::Kind::Back});
    Step();
    EXPECT_FALSE(Input::Instance().WasBackPressed());
    // The first tap does not close the card: it is still up 30 seconds later. Real time has not
    // moved for the game either, so its timers cannot run on under the card.
    Click("mBtnClose");
    Run(30);
    ASSERT_TRUE(IsCardUp());
    EXPECT_TRUE(World().IsPaused());
    EXPECT_EQ(Time::RealNow(), before);

    Click("mBtnClose");
    EXPECT_FALSE(World().IsPaused());
    // The card is gone but the reward has not been granted yet, and input stays blocked in that
    // gap.
    Input::Instance().Post({InputEvent::Kind::Back});
    Step();
    EXPECT_FALSE(Input::Instance().WasBackPressed());
    Settle();
    EXPECT_EQ(mPaid, 1);
    EXPECT_FALSE(World().Root().FindNamed("AdCard"));
}

TEST_F(AdManagerTest, SkipEarnsNothing) {
    OpenCardForPlayer();
    Click("mBtnSkip");
    Settle();
    EXPECT_FALSE(IsCardUp());
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_FALSE(mHost->watching);
    EXPECT_EQ(mPaid, 0);
}

TEST_F(AdManagerTest, TheActionOutlivesTheCloseOfItsScreenButNotItsDestruction) {
    Object& screen = Scene().AddChild("Screen");
    Ads().offerRewardVideo(
        &screen, [this] { ++mPaid; }, "spin");
    // An inactive screen still gets its reward, since only destruction of the owner drops the
    // action. The count therefore rises to 1 here and stays there after Destroy, while input is
    // released in both cases.
    screen.SetActive(false);
    PlayOut();
    EXPECT_EQ(mPaid, 1);

    Ads().offerRewardVideo(
        &screen, [this] { ++mPaid; }, "spin");
    screen.Destroy();
    PlayOut();
    EXPECT_EQ(mPaid, 1);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(AdManagerTest, InputComesBackWhenTheNetworkFallsSilent) {
    KeepOnly({AdFace::IronSource});
    // Emptying the SDK's event handlers means that no result of the video is heard. Input is still
    // blocked after 3 seconds and free after 8, so a time limit in between gives it back.
    IronSourceSdk::Instance().rewardedEvents = {};
    Offer();
    PlayOut();
    EXPECT_TRUE(IsInputBlocked());
    Run(5);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(AdManagerTest, ANewDayRestoresTheOfferChances) {
    const auto chancesLeft = [] {
        int sum = 0;
        // The sum over the providers drops by one whichever of them serves the offer.
        Ads().executeAll([&](AdProvider& provider) { sum += provider.getRewardVideoByIndex(0).getOfferChance(); });
        return sum;
    };
    const int full = chancesLeft();
    Offer();
    EXPECT_EQ(chancesLeft(), full - 1);
    AdsPort::Instance().onNewDay();
    EXPECT_EQ(chancesLeft(), full);
}

TEST_F(AdManagerTest, ASecondManagerDestroysItself) {
    const AdManager* first = AdManager::instance();
    // The handle turns empty once its object is destroyed, so it can be tested safely after the
    // step.
    const Handle<AdManager> second = &Scene().AddChild("Second").Add<AdManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::instance(), first);
}

TEST_F(AdManagerTest, AMissingConfigurationLeavesItsProviderEmpty) {
    ReinstallWith("AdNetworkConfigHigh", std::nullopt);
    Offer();
    EXPECT_EQ(NetworkOf("watch_rewarded_video"), "IronSource");
    EXPECT_TRUE(Logged("AdNetworkConfigHigh"));
}

TEST_F(AdManagerTest, TwoUnitsOfANetworkWithSharedEventsPayOnce) {
    // Two providers now hold units of the same network, and one finished video must still lead to
    // one payment.
    ReinstallWith("AdNetworkConfigHigh", Resources::LoadText("AdNetworkConfigMid"));
    Offer();
    PlayOut();
    EXPECT_EQ(mPaid, 1);
}
