/*
 * Tests when interstitials may appear, what they do to game time, and how the banner's space is
 * sized. PacingTest adds a FullscreenController to the scene and asks it for ads through Claim,
 * which also plays a shown ad out, so claims within a test build on the time and the ads before
 * them. BannerSpaceTest uses the plain ads fixture and builds its own canvas.
 */
#include "engine/graphics/Screen.h"
#include "engine/scene/Time.h"
#include "game/state/events/GameEvents.h"
#include "services/ads/AdsTest.h"
#include "services/ads/pacing/BannerViewController.h"
#include "services/ads/pacing/FullscreenController.h"
#include "services/sdk/Handset.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

class PacingTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Scene().Add<FullscreenController>();
        Step();
    }

    // Whether claiming a floor now brings an interstitial.
    bool Claim() {
        FullscreenController::instance()->ShowFullscreen();
        // A refused claim uses up the whole limit of 1 before it gives false, and that counts
        // towards the waits in the tests.
        const bool shown = RunUntil([this] { return IsCardUp(); }, 1);
        RunUntil([this] { return !IsCardUp(); });
        Settle();
        return shown;
    }

    void Wait(int seconds) { Step(seconds, 1); }
};

using BannerSpaceTest = AdsTest;

} // namespace

TEST_F(PacingTest, NoInterstitialComesBeforeFloorFiveOrWithinNinetySecondsOfAnyAd) {
    MoveToFloor(4);
    // Long enough for the pause between ads, so only the floor can hold this claim back.
    Wait(200);
    EXPECT_FALSE(Claim());
    MoveToFloor(5);
    Step();
    EXPECT_TRUE(Claim());

    Wait(87);
    EXPECT_FALSE(Claim());
    // 87, the 1 that the refused claim spent waiting, and these 2 reach ninety.
    Wait(2);
    EXPECT_TRUE(Claim());

    // 100 alone would allow an ad, but the rewarded video starts the count again and 60 is too
    // short.
    Wait(100);
    Offer();
    PlayOut();
    Wait(60);
    EXPECT_FALSE(Claim());
}

TEST_F(PacingTest, WithNothingLoadedTheNextClaimAsksAgainAndTheNoAdsItemEndsItAll) {
    MoveToFloor(5);
    Wait(91);
    SetMode(AdMode::None);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Time::Scale(), 1);
    SetMode(AdMode::Ready);
    // There is no wait before this claim: one that showed nothing must not start the ninety
    // seconds again.
    EXPECT_TRUE(Claim());

    Wait(91);
    Lumafen::LmGame::RaiseEvent(UnlockedNoAds{});
    EXPECT_FALSE(Claim());
}

TEST_F(PacingTest, TheBattleStandsBehindTheOverlayAndGoesOnOnlyUnderTheHud) {
    MoveToFloor(5);
    for (const bool hudOnTop : {true, false}) {
        mHost->hudOnTop = hudOnTop;
        Wait(91);
        FullscreenController::instance()->ShowFullscreen();
        Step();
        // As the hub does when the victory popup has closed.
        Time::SetScale(1);
        Step();
        // From here game time must stand still until loading ends, although the scale was just set
        // back to 1.
        const double before = Time::Now();
        Run(0.4);
        EXPECT_TRUE(mHost->loading);
        ASSERT_TRUE(RunUntil([this] { return !mHost->loading; }, 0.2));
        EXPECT_EQ(Time::Now(), before);
        PlayOut();
        EXPECT_EQ(Time::Scale(), hudOnTop ? 1 : 0);
    }
}

TEST_F(BannerSpaceTest, KeepsItsHeightWithoutABannerAndFollowsOneThatIsConfigured) {
    const auto addSpace = [this]() -> Object& {
        mHost->canvas = &Scene().AddChild("Canvas");
        mHost->canvas->SetSize({720, 1560});
        Object& space = mHost->canvas->AddChild("Space");
        space.SetSize({720, 110});
        space.Add<BannerViewController>();
        Step(3);
        return space;
    };
    EXPECT_EQ(addSpace().Size().y, 110);

    ReinstallWith("AdNetworkConfigMid", R"({"fbAudience_android": {"isEnableSdk": true, "bannerCampaign": "b"}})");
    Screen::SetSize({1080, 2340});
    Handset::Instance().dpi = 320;
    // The reinstall started a new world, so the canvas and its space have to be built again.
    const Object& space = addSpace();
    EXPECT_EQ(space.Size().y, 0);
    Ads().ShowAdsBanner();
    Run(3);
    // The screen has 1080 / 720 = 1.5 pixels to a canvas unit, so 66.67 units are 100 pixels.
    EXPECT_NEAR(space.Size().y, 66.67, 0.01);
    Handset::Instance().safeHeightShare = 0.9f;
    Run(5);
    EXPECT_NEAR(space.Size().y, 21.33, 0.01);
}
