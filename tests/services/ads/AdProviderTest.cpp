/*
 * Tests how an ad provider chooses among its units, with handlers that count calls instead of
 * showing ads. AddUnit and AddBanner tie a unit to the counters at its network number, so a test
 * can tell which unit was loaded, shown, hidden or moved. Tests report load results by calling
 * onLoadCompleted themselves, since the fake handlers never finish a load.
 */
#include "services/ads/framework/AdProvider.h"

#include "support/WorldTest.h"

using namespace Lumafen;
using namespace testing;

namespace {

struct Calls {
    int loads = 0;
    int shows = 0;
    int hides = 0;
    int moves = 0;
    bool refuses = false;
};

template <class Base>
struct FakeHandler : Base {
    explicit FakeHandler(Calls& pCalls) : calls(pCalls) {}

    // A refusal ends the expression early, so shows counts only accepted calls. The raised count
    // is above zero and therefore reads as true.
    bool show() override { return !calls.refuses && ++calls.shows; }
    void processLoad() override { ++calls.loads; }

    Calls& calls;
};

struct FakeBannerHandler : FakeHandler<AdBannerHandler> {
    using FakeHandler::FakeHandler;

    void setPosition(AdBanner::Position) override { ++calls.moves; }
    void hide() override { ++calls.hides; }
    float getHeight() const override { return 50; }
};

class AdProviderTest : public WorldTest {
protected:
    // Its first load has completed, with that result.
    AdInterstitial& AddUnit(int network, bool ready, int chance = 0) {
        auto handler = std::make_unique<FakeHandler<AdInterstitialHandler>>(mCalls.at(network));
        AdInterstitial& unit =
            mProvider.addInterstital(std::make_unique<AdInterstitial>(network, "id", std::move(handler)));
        unit.setOfferChance(chance).onLoadCompleted(ready);
        return unit;
    }

    AdBanner& AddBanner(int network) {
        return mProvider.addBanner(
            std::make_unique<AdBanner>(network, "id", std::make_unique<FakeBannerHandler>(mCalls.at(network))));
    }

    // The handlers hold references into this array. It is declared before the provider, so it is
    // destroyed after it and the references stay valid throughout.
    std::array<Calls, 6> mCalls;
    AdProvider mProvider;
    std::string mNetwork = "unchanged";
};

} // namespace

TEST_F(AdProviderTest, WithoutUnitsEveryAnswerIsNo) {
    mProvider.setReady();
    EXPECT_FALSE(mProvider.hasBannerReady() || mProvider.hasOfferwallReady() || mProvider.hasInterstitialReady() ||
                 mProvider.hasRewardVideoReady() || mProvider.showOfferWall() || mProvider.showRewardVideo(mNetwork) ||
                 mProvider.showBanner(AdBanner::Position::TOP_LEFT) ||
                 mProvider.showRandomBanner(AdBanner::Position::TOP_LEFT) || mProvider.getCurrentActiveBanner());
}

TEST_F(AdProviderTest, AUnitWithoutAHandlerOrAnIdStaysIdle) {
    AdBanner bare(0, "id", nullptr);
    AdBanner nameless(0, "", std::make_unique<FakeBannerHandler>(mCalls[0]));
    for (AdBanner* banner : {&bare, &nameless}) {
        EXPECT_FALSE(banner->show() || banner->showBannerAt(AdBanner::Position::TOP_LEFT));
        banner->hideBanner();
        banner->onNewDay();
        banner->onDestroy();
        EXPECT_FALSE(banner->isLoading());
        EXPECT_EQ(banner->getBannerHeight(), 0);
    }
    EXPECT_EQ(mCalls[0].loads, 0);
}

TEST_F(AdProviderTest, AQuestionLoadsTheIdleUnitsThatItPassesOnce) {
    AddUnit(1, true);
    AddUnit(0, false);
    EXPECT_TRUE(mProvider.hasInterstitialReady());
    // This one load came from adding the unit. The ready unit was added first and answered the
    // question, so the idle one was not passed.
    EXPECT_EQ(mCalls[0].loads, 1);

    // The array excludes network 1, so the question passes the idle unit and loads it. The second
    // round finds it loading and starts nothing, which gives 2 loads in all.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(mProvider.getInterstitialManager().isAdReady(std::array{1}));
    EXPECT_FALSE(mProvider.getInterstitalById(0)->show());
    EXPECT_EQ(mCalls[0].loads, 2);
    EXPECT_EQ(mCalls[1].loads, 1);
}

TEST_F(AdProviderTest, UnitsWithinOneOfTheTopChanceShareTheOffers) {
    AddUnit(0, true, 5);
    AddUnit(1, true, 4);
    AddUnit(2, true, 3);
    AddUnit(3, false, 9);
    AddUnit(4, true, 9);
    for (int i = 0; i < 400; ++i) {
        // Unit 4 is excluded and unit 3 is not ready, so the top chance is 5. Chances 5 and 4 lie
        // within one of it and share the shows, while 3 is left out.
        ASSERT_TRUE(mProvider.showInterstitial(mNetwork, std::array{4}));
        // Shows use up chances, so without this reset the units would drift out of the range being
        // tested.
        mProvider.onNewDay();
    }
    // An even split of 400 draws has a standard deviation of 10, so 40 leaves four of them as room
    // for chance.
    EXPECT_NEAR(mCalls[0].shows, 200, 40);
    EXPECT_EQ(mCalls[0].shows + mCalls[1].shows, 400);
}

TEST_F(AdProviderTest, ARefusedShowCostsAChanceAndAUnitWithoutChancesStillServes) {
    AdInterstitial& unit = AddUnit(5, true, 1);
    mCalls[5].refuses = true;
    EXPECT_FALSE(mProvider.showInterstitial(mNetwork));
    EXPECT_EQ(mNetwork, "unchanged");
    EXPECT_EQ(unit.getOfferChance(), 0);
    // A refused show leaves the unit idle, so it needs another load result before it can serve
    // again.
    EXPECT_FALSE(unit.isReady() || unit.isLoading());

    mCalls[5].refuses = false;
    unit.onLoadCompleted(true);
    EXPECT_TRUE(mProvider.showInterstitial(mNetwork));
    EXPECT_EQ(mNetwork, "None");
    // The chance stays at 0 and does not go negative, and a unit at 0 is still shown when nothing
    // better is ready.
    EXPECT_EQ(unit.getOfferChance(), 0);
}

TEST_F(AdProviderTest, OneBannerStaysAndAReadyOneIsPreferred) {
    AddBanner(0);
    AdBanner& ready = AddBanner(1);
    ready.onLoadCompleted(true);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(mProvider.showRandomBanner(AdBanner::Position::BOTTOM_CENTER));
    mProvider.update();
    EXPECT_EQ(mProvider.getCurrentActiveBanner(), &ready);
    // Ten shows and one update each hide the banner that is not in use, which makes 11.
    EXPECT_EQ(mCalls[0].hides, 11);
    EXPECT_EQ(mCalls[1].hides, 0);
    // The position is passed on once, because the repeated calls ask for the same place.
    EXPECT_EQ(mCalls[1].moves, 1);

    mProvider.getBannerManager().setEnable(false);
    // Switching the manager off takes effect at this update, which hides the banner and clears the
    // active one.
    mProvider.update();
    EXPECT_FALSE(mProvider.getCurrentActiveBanner());
    EXPECT_GT(mCalls[1].hides, 0);
}
