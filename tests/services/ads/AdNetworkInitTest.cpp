/*
 * Builds ad providers from small JSON configurations and checks which units they get, how networks
 * are started and how failed loads are retried. Build adds a new AdNetworkInit to the scene each
 * time and returns its provider. WatchedAdmob is installed with the fixture, before any Build, and
 * notes the app ids and banner edges that it is given.
 */
#include "services/ads/AdNetworkInit.h"

#include "engine/json/Json.h"
#include "engine/scene/Time.h"
#include "services/standins/ads/AdmobStandIn.h"
#include "support/WorldTest.h"

using namespace Engine;
using namespace Lumafen;
using namespace Pellbolt;
using namespace Pellbolt::StandIns;
using namespace testing;

namespace {

struct WatchedAdmob : AdmobStandIn {
    void Initialize(const std::string& appId) override { appIds.push_back(appId); }
    std::shared_ptr<SdkBanner> NewSmartBanner(const std::string& unitId, BannerEdge edge) override {
        // The edge is noted for each view that is made, so the list also shows when a view was
        // reused.
        edges.push_back(edge);
        return AdmobStandIn::NewSmartBanner(unitId, edge);
    }

    std::vector<std::string> appIds;
    std::vector<BannerEdge> edges;
};

class AdNetworkInitTest : public WorldTest {
protected:
    AdProvider& Build(std::string_view json) {
        return *Scene().Add<AdNetworkInit>().init(Json::Read<AdNetworkConfig>(json).value()).getAdProvider();
    }

    WatchedAdmob& mAdmob = AdmobSdk::Install<WatchedAdmob>();
};

} // namespace

TEST_F(AdNetworkInitTest, LeavesOutWhatIsOffOrHasNoIdAndKeepsTheOrderOfTheNetworks) {
    AdProvider& provider = Build(R"({
        "admob_android": {"appId": "a", "interstitalAd": {"campaignId": "i", "isEnable": true}},
        "unityAd_android": {"isEnableSdk": true, "appId": "u", "rewardVideoAd": {"campaignId": "r"},
                            "interstitalAd": {"campaignId": "i", "isEnable": true, "offerChance": 3}},
        "ironsource_android": {"isEnableSdk": true, "appId": "s", "rewardVideoAd": {"isEnable": true},
                               "interstitalAd": {"campaignId": "i", "isEnable": true}}})");
    EXPECT_THAT(mAdmob.appIds, IsEmpty());
    // Neither reward video qualifies: one has an id but is not enabled, the other is enabled but
    // has no id. The AdMob interstitial is complete, but its SDK is not enabled.
    EXPECT_EQ(provider.getTotalRewardVideo(), 0);
    ASSERT_EQ(provider.getTotalInterstitials(), 2);
    // IronSource comes first although the JSON names Unity before it, so the order does not follow
    // the text.
    EXPECT_EQ(provider.getInterstitalByIndex(0).getId(), AdNetworkInit::AD_IRON_SOURCE);
    EXPECT_EQ(provider.getInterstitalByIndex(1).getOfferChance(), 3);
}

TEST_F(AdNetworkInitTest, ANetworkIsStartedOnceWithTheFirstId) {
    Build(R"({"admob_android": {"isEnableSdk": true, "appId": "first"}})");
    Build(R"({"admob_android": {"isEnableSdk": true, "appId": "second"}})");
    // The two builds use separate components, so the memory of a started network must outlive a
    // single AdNetworkInit.
    EXPECT_THAT(mAdmob.appIds, ElementsAre("first"));
}

TEST_F(AdNetworkInitTest, ThePollRetriesAFailedLoadOnRealTime) {
    AdScript::Of(AdFace::Admob).failLoads = true;
    const AdObject& unit = Build(R"({"adNetworkRefreshSecondsInterval": 30, "admob_android":
        {"isEnableSdk": true, "appId": "a", "rewardVideoAd": {"campaignId": "r", "isEnable": true}}})")
                               .getRewardVideoByIndex(0);
    // Game time stands still from here, so a poll that counted scaled time would never come.
    Time::SetScale(0);
    Run(1);
    AdScript::Of(AdFace::Admob).failLoads = false;
    // This brings the total to 29.5 seconds, just short of the 30 second interval. The next second
    // crosses it, and the load now succeeds.
    Run(28.5);
    EXPECT_FALSE(unit.isReady());
    Run(1);
    EXPECT_TRUE(unit.isReady());
}

TEST_F(AdNetworkInitTest, ABannerGetsAViewForEachNewPosition) {
    AdBanner& banner =
        Build(R"({"admob_android": {"isEnableSdk": true, "appId": "a", "bannerCampaign": "b"}})").getBannerByIndex(0);
    EXPECT_EQ(banner.getBannerHeight(), 0);
    // The first request finds nothing loaded and answers no, but it starts the load that the later
    // call relies on.
    EXPECT_FALSE(banner.showBannerAt(AdBanner::Position::TOP_RIGHT));
    Step(5);
    EXPECT_TRUE(banner.showBannerAt(AdBanner::Position::TOP_RIGHT));
    banner.showBannerAt(AdBanner::Position::BOTTOM_CENTER);
    // Three calls made two views: the repeated top right position kept its view, and the bottom
    // one needed another.
    EXPECT_THAT(mAdmob.edges, ElementsAre(BannerEdge::TopRight, BannerEdge::Bottom));
    banner.hideBanner();
    EXPECT_FALSE(banner.isReady());
}
