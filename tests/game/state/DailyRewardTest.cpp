/*
 * Tests the daily reward: one claim a day, a cycle that begins anew after its last day, and the
 * free hero drawn for each cycle. The fixture seeds the random numbers differently at each launch,
 * so what stays the same across a relaunch must have been saved.
 */
#include "engine/math/Random.h"
#include "game/WiredGameTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

constexpr int DAY = GameData::SECONDS_PER_DAY;

class DailyRewardTest : public WiredGameTest {
protected:
    // No two launches draw alike.
    void BeforeGameStarts() override {
        WiredGameTest::BeforeGameStarts();
        // With one fixed seed, a free hero that was drawn again instead of saved would come out
        // the same and go unnoticed.
        Engine::Random::Default() = Engine::Random(++mLaunches);
    }

    static DailyRewardGroup& Daily() { return Game().DailyRewardGroup(); }

    int mLaunches = 0;
};

TEST_F(DailyRewardTest, PaysOnceADayAndWaitsForThePlayer) {
    ReinstallWith("Data/DailyReward", R"([{"id": 2, "require": 1, "rewardType": 1, "rewardId": 1, "rewardValue": 5},
        {"id": 1, "require": 0, "rewardType": 1, "rewardId": 2, "rewardValue": 50.9}, {"id": 3, "require": 2}])");
    // The record with id 1 pays first though it stands second in the table, and its 50.9 is cut
    // down to 50.
    EXPECT_EQ(Daily().ClaimReward(), RewardInfo(1, 2, 50));
    EXPECT_THAT(TakeCalls(), ElementsAre("gold flies"));
    Pass(DAY - 1);
    EXPECT_EQ(Daily().ClaimReward(), std::nullopt);
    EXPECT_EQ(Wallet().Gold(), 50);

    // Three days away neither skip a reward nor pay several: the second one is still next, and
    // only once.
    Relaunch(3 * DAY);
    Pass(1);
    EXPECT_EQ(Daily().ClaimReward(), RewardInfo(1, 1, 5));
    Pass(5);
    EXPECT_EQ(Daily().ClaimReward(), std::nullopt);
}

TEST_F(DailyRewardTest, TheEighthDayStartsANewCycle) {
    std::set<int> freeHeroes;
    for (int cycle = 0; cycle < 8; ++cycle) {
        const int freeHero = Daily().HeroCommonForFree();
        EXPECT_EQ(Hero(freeHero).baseData().rarity, IDs::HERO_RARITY_COMMON);
        freeHeroes.insert(freeHero);
        for (int day = 0; day < DailyRewardGroup::DAY_MAX; ++day) {
            EXPECT_EQ(Daily().CountCompRound(), cycle);
            EXPECT_EQ(Daily().HeroCommonForFree(), freeHero);
            EXPECT_TRUE(Daily().ClaimReward());
            if (cycle == 0)
                Relaunch();
            Pass(DAY);
        }
    }
    // Eight cycles must not all draw the same hero, or the draw would not be one.
    EXPECT_THAT(freeHeroes, SizeIs(Gt(1)));
}

TEST_F(DailyRewardTest, AHeroDayGrantsWhomTheScreenWroteIn) {
    // The third day takes its hero from whatever id is written into its record, and pays nothing
    // until it is unlocked.
    DailyRewardData& day = *Daily().GetListDailyRewardData().at(2);
    day.baseData().rewardId = 6;
    EXPECT_EQ(day.ClaimReward(), std::nullopt);
    day.SetUnlocked();
    day.ClaimReward();
    EXPECT_TRUE(Hero(6).Unlocked());
}

} // namespace
