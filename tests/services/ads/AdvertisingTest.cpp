#include "services/ads/client/Advertising.h"

#include "services/ads/client/RuntimeHelper.h"
#include "services/standins/StandIns.h"
#include "services/standins/ads/AudienceStandIn.h"
#include "support/WorldTest.h"

#include <thread>

using namespace Pellbolt;
using namespace Pellbolt::StandIns;
using namespace Utilities::Services::Ads;
using namespace testing;

namespace {

struct WatchedAudience : AudienceStandIn {
    std::shared_ptr<SdkBanner> NewBanner(const std::string& placement, BannerHeight height,
                                         Engine::Object& receiver) override {
        // Only the creation of a banner is noted, so a request that keeps the current one leaves
        // no entry.
        heights.push_back(static_cast<int>(height));
        return AudienceStandIn::NewBanner(placement, height, receiver);
    }

    std::vector<int> heights;
};

class AdvertisingTest : public WorldTest {
protected:
    AdvertisingTest() {
        mAds.mUnityAdSettings.appId.androidId = "game";
        mAds.mAudienceNetworkSettings.defaultBannerId.androidId = "banner";
        mAds.mAudienceNetworkSettings.defaultRewardedAdId.androidId = "video";
        mAds.onRewardedAdCompleted.Add([this](RewardedAdNetwork network) { Note("completed", network); });
        mAds.onRewardedAdSkipped.Add([this](RewardedAdNetwork network) { Note("skipped", network); });
        mAds.onInterstitialAdCompleted.Add([this](InterstitialAdNetwork network) { Note("closed", network); });
    }

    void Note(const std::string& what, auto network) {
        // The rewarded and interstitial enums are cast by number, so their values must match those
        // of AdNetwork for the name to be right.
        mHeard.push_back(what + " " + NameOf(static_cast<AdNetwork>(network)));
    }

    void Watch(RewardedAdNetwork network, AdMode mode) {
        SetAdMode(mode);
        mAds.ShowRewardedAd(network);
        Run(3);
    }

    // Members are set up in order, so the watched SDK is in place before this fixture first asks
    // for Advertising.
    WatchedAudience& mAudience = AudienceSdk::Install<WatchedAudience>();
    Advertising& mAds = Advertising::Instance();
    std::vector<std::string> mHeard;
};

using RuntimeHelperTest = WorldTest;

} // namespace

TEST_F(AdvertisingTest, ClientsWithoutAnSdkOrAnIdDoNothing) {
    // The default network stays silent, while naming AdMob outright logs that its SDK is missing.
    mAds.ShowInterstitialAd();
    EXPECT_THAT(mLog, IsEmpty());
    mAds.ShowInterstitialAd(InterstitialAdNetwork::AdMob);
    EXPECT_THAT(mLog, ElementsAre("SDK missing. Please import the AdMob (Google Mobile Ads) plugin."));

    // No interstitial id was set for this network, so the load does nothing and the show reports
    // an ad that is not loaded.
    mAds.LoadInterstitialAd(InterstitialAdNetwork::AudienceNetwork);
    Run(1);
    mAds.ShowInterstitialAd(InterstitialAdNetwork::AudienceNetwork);
    EXPECT_TRUE(Logged("Cannot show AudienceNetwork interstitial ad: ad is not loaded."));
    EXPECT_THAT(mAds.GetAvailableNetworks<RewardedAdNetwork>(), SizeIs(3));
    // The value 9 belongs to no network, and the lookup throws instead of returning an empty
    // client.
    EXPECT_THROW(mAds.GetAdClient(static_cast<AdNetwork>(9)), std::logic_error);
}

TEST_F(AdvertisingTest, PreloadsAfterFiveSecondsAndThenEveryMinute) {
    mAds.mAndroidDefaultRewardedAdNetwork = RewardedAdNetwork::AudienceNetwork;
    // The two runs end at 4.9 and 5.2 seconds, one on each side of the first preload.
    Run(4.9);
    EXPECT_FALSE(mAds.IsRewardedAdReady());
    Run(0.3);
    Watch(RewardedAdNetwork::AudienceNetwork, AdMode::Ready);
    // The shown video was used up and nothing has replaced it yet. The next preload falls within
    // the 2 seconds that follow, or the last Watch would have no ad to skip.
    Run(58);
    EXPECT_FALSE(mAds.IsRewardedAdReady());
    Run(2);
    Watch(RewardedAdNetwork::AudienceNetwork, AdMode::Skip);
    EXPECT_THAT(mHeard, ElementsAre("completed AudienceNetwork", "skipped AudienceNetwork"));
}

TEST_F(AdvertisingTest, EachResultOfAShowRaisesItsEventAndAFailureNone) {
    Watch(RewardedAdNetwork::UnityAds, AdMode::Ready);
    Watch(RewardedAdNetwork::UnityAds, AdMode::Skip);
    mAds.ShowInterstitialAd(InterstitialAdNetwork::UnityAds);
    Run(1);
    // A show that fails must add nothing, so the list below ends with the three earlier results.
    AdScript::Of(AdFace::Unity).failShows = true;
    Watch(RewardedAdNetwork::UnityAds, AdMode::Ready);
    EXPECT_THAT(mHeard, ElementsAre("completed UnityAds", "skipped UnityAds", "closed UnityAds"));
}

TEST_F(AdvertisingTest, ABannerIsReplacedOnlyForAnotherOfTheNetworksSizes) {
    for (const BannerAdSize size : {BannerAdSize(320, 60), BannerAdSize::SmartBanner, BannerAdSize(320, 100),
                                    BannerAdSize::Leaderboard, BannerAdSize::MediumRectangle})
        mAds.ShowBannerAd(BannerAdNetwork::AudienceNetwork, BannerAdPosition::Top, size);
    // Five requests make three banners. The first, 320 by 60, becomes height 50, and a later size
    // that maps to the height already showing keeps its banner.
    EXPECT_THAT(mAudience.heights, ElementsAre(50, 90, 250));
}

TEST_F(RuntimeHelperTest, CarriesCallsToTheMainThreadOnceItIsInitialised) {
    std::vector<int> calls;
    const auto post = RuntimeHelper::ToMainThread(std::function([&](int value) { calls.push_back(value); }));
    EXPECT_THROW(RuntimeHelper::RunOnMainThread(nullptr), std::invalid_argument);
    // Before Init the action is neither run nor kept for later, and the only trace of it is the
    // logged error.
    post(1);
    EXPECT_THAT(mErrors, ElementsAre("Using RunOnMainThread without initializing Helper."));

    RuntimeHelper::Init();
    // Joining makes sure that the action is queued before the next line. It must not run on this
    // other thread, which is why calls is still empty below.
    std::thread(post, 2).join();
    // An action is still waiting, so the helper survives this call and delivers the 2 within the
    // next frames. The same call after the queue has emptied does remove it.
    RuntimeHelper::DestroyProxy();
    EXPECT_THAT(calls, IsEmpty());
    Step(2);
    EXPECT_THAT(calls, ElementsAre(2));
    RuntimeHelper::DestroyProxy();
    EXPECT_FALSE(RuntimeHelper::IsInitialized());
}

TEST_F(RuntimeHelperTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    using Function = std::function<void(bool)>;
    int pauses = 0;
    const auto counter = std::make_shared<Function>([&](bool) { ++pauses; });
    RuntimeHelper::Init();
    RuntimeHelper::AddPauseCallback(std::make_shared<Function>([](bool) { throw std::runtime_error("broken"); }));
    RuntimeHelper::AddPauseCallback(counter);
    // Adding the same callback again has no effect: the first pause counts once, and a single
    // removal is enough to keep the second notice from counting.
    RuntimeHelper::AddPauseCallback(counter);
    // The throwing callback was added first, so the counter is reached only if its exception is
    // caught and logged.
    World().NotifyPause(true);
    EXPECT_TRUE(RuntimeHelper::RemovePauseCallback(counter));
    World().NotifyPause(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_THAT(mErrors, Each(HasSubstr("broken")));
}

// There is no world here, so Init only marks the helper as initialised. Nothing would ever run a
// queued action, and an accepted one would block DestroyProxy.
TEST(RuntimeHelperWithoutAGame, IsADummyThatQueuesNothing) {
    RuntimeHelper::Init();
    EXPECT_TRUE(RuntimeHelper::IsInitialized());
    RuntimeHelper::RunOnMainThread([] {});
    // A queued action would keep it.
    RuntimeHelper::DestroyProxy();
    EXPECT_FALSE(RuntimeHelper::IsInitialized());
}
