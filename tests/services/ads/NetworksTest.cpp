/*
 * Puts four ad networks through the same tests of rewards, input and sound, with a NetworkCase row
 * holding what should differ between them. SetUp passes the row's face to KeepOnly after the base
 * fixture is ready, and the tests then steer that network through its AdScript. The script is set
 * before a video is offered or an interstitial shown; frames then run until it is over, and the
 * tests look at what was paid and whether input and sound came back.
 */
#include "game/content/sound/SoundManager.h"
#include "services/ads/AdsTest.h"

#include <thread>

using namespace Engine;
using namespace Lumafen;
using namespace Pellbolt;
using namespace testing;

namespace {

struct NetworkCase {
    StandIns::AdFace face;
    // Compared with what NetworkOf reports, and also the suffix of the test's name, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    bool paysForSkip;
    bool silencesGame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NetworkCase.
void PrintTo(const NetworkCase& network, std::ostream* out) {
    *out << network.name << (network.paysForSkip ? ", pays for a skip" : "")
         << (network.silencesGame ? ", silences the game" : "");
}

class EachNetwork : public AdsTest, public WithParamInterface<NetworkCase> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        KeepOnly({GetParam().face});
    }

    static AdScript& Script() { return AdScript::Of(GetParam().face); }
};

} // namespace

TEST_P(EachNetwork, AWatchedVideoPaysOnceOnTheMainThreadInEveryOrderOfCallbacks) {
    for (const bool closeFirst : {false, true}) {
        for (const bool worker : {false, true}) {
            Script().closeBeforeReward = closeFirst;
            Script().onWorkerThread = worker;
            std::vector<std::thread::id> payments;
            ASSERT_TRUE(Ads().hasRewardVideo("spin"));
            Ads().offerRewardVideo(
                &Scene(), [&] { payments.push_back(std::this_thread::get_id()); }, "spin");
            EXPECT_EQ(NetworkOf("watch_rewarded_video"), GetParam().name);
            EXPECT_EQ(SoundManager::Instance().IsActive(), !GetParam().silencesGame);

            // Stops at whichever comes first, the reward or free input. Were input to come back
            // first, the list would still be empty and the size check would fail.
            ASSERT_TRUE(RunUntil([&] { return !payments.empty() || !IsInputBlocked(); }));
            EXPECT_THAT(payments, SizeIs(1)) << "input came back before the reward";
            EXPECT_FALSE(IsInputBlocked());
            // Runs on to the end, so that a second payment arriving late would show in the list.
            PlayOut();
            EXPECT_THAT(payments, ElementsAre(std::this_thread::get_id()));
            EXPECT_TRUE(SoundManager::Instance().IsActive());
        }
    }
    EXPECT_THAT(mErrors, IsEmpty());
}

TEST_P(EachNetwork, ASkippedVideoPaysOnlyWhereTheNetworkPaysOnClose) {
    int interruptions = 0;
    Ads().setInteruptCallback([&](const std::string&) { ++interruptions; });
    SetMode(AdMode::Skip);
    Offer();
    Run(0.6);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_TRUE(SoundManager::Instance().IsActive());
    // A skip ends in one of two ways, a payment or a call of the interrupt callback, and never in
    // both.
    EXPECT_EQ(mPaid, GetParam().paysForSkip ? 1 : 0);
    EXPECT_EQ(interruptions, GetParam().paysForSkip ? 0 : 1);

    // The next one starts afresh.
    mPaid = 0;
    SetMode(AdMode::Ready);
    Offer();
    PlayOut();
    EXPECT_EQ(mPaid, 1);
}

TEST_P(EachNetwork, AShowThatFailsPaysNothingAndGivesBackInputAndSound) {
    Script().failShows = true;
    Offer();
    Settle();
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_TRUE(SoundManager::Instance().IsActive());
    EXPECT_EQ(mPaid, 0);
}

TEST_P(EachNetwork, AnInterstitialPaysNothingAndTheNextOneLoads) {
    // Two good shows in a row prove that another ad loads after the first; the third must bring no
    // card within 0.2.
    for (const bool fails : {false, false, true}) {
        Script().failShows = fails;
        Ads().showInterstitial();
        EXPECT_EQ(NetworkOf("show_interstitial_ad"), GetParam().name);
        EXPECT_EQ(RunUntil([this] { return IsCardUp(); }, 0.2), !fails);
        PlayOut();
        EXPECT_TRUE(SoundManager::Instance().IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, EachNetwork,
                         Values(NetworkCase{StandIns::AdFace::Admob, "AdMob", false, false},
                                NetworkCase{StandIns::AdFace::Audience, "AudienceNetwork", true, true},
                                NetworkCase{StandIns::AdFace::IronSource, "IronSource", false, true},
                                NetworkCase{StandIns::AdFace::Unity, "UnityAds", false, false}),
                         [](const auto& each) { return each.param.name; });
