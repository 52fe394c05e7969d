/*
 * Checks what rewards are worth, how they are drawn, what claiming them changes and how they are
 * shown as text, icon or effect. A RewardInfo holds a type, an id and a value. An id of -1 can
 * leave the choice to the claim, which then reports what was really given. Many amounts depend on
 * the current floor, so tests move to a floor before they compare numbers.
 */
#include "core/save/DataSaver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/events/GameEvents.h"
#include "game/state/rewards/RewardView.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::LogicAPI;
using namespace testing;

namespace {

using RewardsTest = GameTest;

TEST_F(RewardsTest, HeroesCostAndGrowByLevelAndRank) {
    EXPECT_EQ(CalcRequiredCashForHeroLevelUp(1, 1, 1).ToInt(), 100);
    EXPECT_EQ(CalcRequiredCashForHeroLevelUp(3, 25, 2).ToInt(), 4240);
    EXPECT_EQ(CalcRequiredCashForHeroLevelUp(0, 2, 1).ToInt(), 960);
    // The values fit 5 percent of the base per level and 120 percent per rank: 100 + 24 * 5 = 220
    // here, and 100 + 2 * 120 + 2 * 5 = 350 below.
    EXPECT_FLOAT_EQ(GetHeroHp(100, 25, 1).ToFloat(), 220);
    EXPECT_FLOAT_EQ(GetHeroAtk(100, 3, 3).ToFloat(), 350);
    // The cap is 50 plus 5 for each evolution, which reaches 100 at ten; -1 is given 100 as well.
    for (const auto& [evolve, level] : {std::pair{0, 50}, {8, 90}, {9, 95}, {10, 100}, {-1, 100}})
        EXPECT_EQ(LEVEL_CAN_EVOLVE(evolve), level);
}

TEST_F(RewardsTest, EnemiesGrowByFloor) {
    struct Case {
        int floor, hp, atk, worldBossHp, worldBossAtk;
    };
    // Growth is not steady. An ordinary enemy falls from 20 to 10 hit points after floor 5 and
    // from 50 to 30 after floor 20, while elite attack and the world boss hold their level there.
    for (const Case& each : {Case{1, 5, 10, 10, 10},
                             {2, 5, 10, 10, 10},
                             {3, 10, 10, 10, 10},
                             {5, 20, 20, 20, 20},
                             {6, 10, 20, 20, 20},
                             {20, 50, 50, 50, 50},
                             {21, 30, 50, 50, 50},
                             {30, 70, 70, 60, 70},
                             {35, 80, 80, 70, 70}}) {
        // Names the floor in a failure message, since the rows share the same four checks.
        SCOPED_TRACE(each.floor);
        MoveToFloor(each.floor);
        EXPECT_EQ(GetEnemyHp(IDs::ENEMY, 10).ToInt(), each.hp);
        EXPECT_EQ(GetEnemyAtk(IDs::BOSS_ELITE, 10).ToInt(), each.atk);
        EXPECT_EQ(GetEnemyHp(IDs::BOSS_WORLD, 10).ToInt(), each.worldBossHp);
        EXPECT_EQ(GetEnemyAtk(IDs::BOSS_WORLD, 10).ToInt(), each.worldBossAtk);
    }
}

TEST_F(RewardsTest, CashGrowsWithTheCurrentFloor) {
    MoveToFloor(11);
    // This fits 540 on the first floor plus a tenth of it for each floor above: 540 + 10 * 54. On
    // floor 4 the same rule gives the 702 used further down.
    EXPECT_EQ(GetCashWinFloor().ToInt(), 1080);
    EXPECT_EQ(GetCashFromFloor(99, 2).ToInt(), 310);
    EXPECT_FLOAT_EQ(GetOnlineCashPerSecond().ToFloat(), 3.5f);

    const auto coins = [](int type, bool isChest) {
        std::set<int> counts;
        for (int i = 0; i < 200; ++i) {
            BigNumberAlpha cash;
            int count = 0;
            GetEnemyCash(type, isChest, cash, count);
            // A coin is worth 12 on floor 11, so cash and count have to agree on every call, and
            // no coins means no cash.
            EXPECT_EQ(cash.ToInt(), 12 * count);
            counts.insert(count);
        }
        return counts;
    };
    // The ranges are short enough for 200 draws to show every count, which checks both ends of
    // each range.
    EXPECT_THAT(coins(IDs::ENEMY, false), ElementsAre(1, 2, 3));
    EXPECT_THAT(coins(IDs::BOSS_ELITE, false), ElementsAre(8, 9, 10, 11, 12));
    EXPECT_THAT(coins(IDs::BOSS_ELITE, true), ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(coins(IDs::BOSS_WORLD, true), ElementsAre(0));
}

TEST_F(RewardsTest, DrawsByWeightAndNeverARowWithoutAny) {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i)
        ++drawn.at(CalcRandomWithChances({1, 0, 3}));
    // A weight of 1 out of 4 gives about 1000 of the 4000 draws. The band of 100 either way is
    // more than three standard deviations, so a failure by bad luck is possible but rare.
    EXPECT_THAT(drawn, ElementsAre(AllOf(Gt(900), Lt(1100)), 0, _));
    // A roll equal to the total still belongs to the last weighted row.
    EXPECT_EQ(FindByRoll({0, 0, 5}, 5), 2);
    // Without any weight the answer is 0. That holds for an empty list too, where 0 is no valid
    // index, so a caller has to know that its list has rows.
    EXPECT_EQ(CalcRandomWithChances({0, 0}), 0);
    EXPECT_EQ(CalcRandomWithChances({}), 0);
    EXPECT_EQ(CalcRandomWithDictionary<char>({{'a', 0}, {'b', 1}}), 'b');
}

TEST_F(RewardsTest, GrantsEveryTypeForGood) {
    MoveToFloor(4);
    const HeardEvents<UnlockedNoAds> noAds;
    std::vector<RewardInfo> rewards{{1, 1, 7},  {1, 2, 9}, {2, 3, 1}, {2, 2, 1}, {3, 302, 1}, {4, -1, 10},
                                    {5, 1, 45}, {6, 2, 3}, {8, 1, 1}, {9, 0, 1}, {10, 0, 2}};
    const std::vector<RewardInfo> granted = ClaimRewards(rewards);
    EXPECT_EQ(granted, rewards);
    // Claiming works on the list it is given and replaces the -1 with the current floor, 4.
    EXPECT_EQ(rewards[5].Id(), 4);
    EXPECT_EQ(noAds.Count(), 1);

    Relaunch();
    // The sum is 7 from the plain cash reward, 1200 from type 4, and two floor wins of 702 from
    // type 10.
    EXPECT_EQ(Cash(), 7 + 1200 + 2 * 702);
    EXPECT_EQ(Wallet().Gold(), 9);
    EXPECT_TRUE(Hero(3).Unlocked());
    // Hero 3 was new and starts at rank 1. Hero 2 was already owned, so the same type of reward
    // raised the rank instead.
    EXPECT_EQ(Hero(3).Rank(), 1);
    EXPECT_EQ(Hero(2).Rank(), 2);
    EXPECT_EQ(Hero(3).IndexGearUse(), 302);
    // A reward id is not a shop id: booster 1 runs on shop item 6, and chest 2 adds its free
    // claims to shop item 4.
    EXPECT_EQ(Game().ShopGroup().GetItemShopData(6)->TimeCD(), 45);
    EXPECT_EQ(Game().ShopGroup().GetItemShopData(4)->CountFreeClaim(), 3);
    EXPECT_TRUE(Game().ShopGroup().UnlockedNoAds());
}

TEST_F(RewardsTest, RandomHeroesComeFromTheirSourcesRarities) {
    // With a single rarity in each table, the hero's rarity tells which table was used. This needs
    // the earlier tables to stay in place through the later reinstalls.
    ReinstallWith("Data/RatioUnlockCharacters", R"([{"heroRarity": 4, "ratio": 1}])");
    ReinstallWith("Data/ShopRatioUnlockCharacters", R"([{"heroRarity": 3, "ratio": 1}])");
    ReinstallWith("Data/MysteryRatioUnlockCharacters", R"([{"heroRarity": 1, "ratio": 1}])");
    const auto rarityFrom = [](int source) {
        RewardInfo reward(IDs::REWARD_TYPE_UNLOCK_HERO, source, 1);
        // The source goes in as the id, and the claim writes the id of the drawn hero over it.
        ClaimReward(reward);
        EXPECT_TRUE(Hero(reward.Id()).Unlocked());
        return Hero(reward.Id()).baseData().rarity;
    };
    MoveToFloor(5);
    // On floor 5 the wheel gives rarity 2 although its table holds only rarity 4; the table counts
    // on floor 100.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(rarityFrom(IDs::RANDOM_FROM_WHEEL), 2);
    MoveToFloor(100);
    EXPECT_EQ(rarityFrom(IDs::RANDOM_FROM_WHEEL), 4);
    EXPECT_EQ(rarityFrom(IDs::RANDOM_FROM_HERO_CHEST), 3);
    EXPECT_EQ(rarityFrom(IDs::RANDOM_FROM_REWARD_CHEST), 1);
}

TEST_F(RewardsTest, RandomGearTurnsToCashOnceAllIsFound) {
    // Type 7 with -1 comes back unchanged, while with 0 it turns into a gear of type 3.
    EXPECT_EQ(ClaimReward({7, -1, 1}), RewardInfo(7, -1, 1));
    const std::vector<RewardInfo> gear{ClaimReward({3, -1, 1}), ClaimReward({7, 0, 1})};
    EXPECT_THAT(gear, UnorderedElementsAre(RewardInfo(3, 202, 1), RewardInfo(3, 203, 1)));
    // Both gears of hero 2 are found by now, so the claim turns into cash for floor 1, worth 1050.
    EXPECT_EQ(ClaimReward({3, -1, 1}), RewardInfo(4, 1, 10));
    EXPECT_EQ(Cash(), 1050);
}

TEST_F(RewardsTest, ARandomBoosterRunsForItsShopTime) {
    const RewardInfo granted = ClaimReward({5, -1, 1});
    const InfoItemShopData* item = Game().ShopGroup().FindDisplayedBooster(granted.Id());
    // The value 1 that was asked for gives way to the shop time of the booster that was drawn.
    EXPECT_EQ(granted.Value(), item->baseData().FirstRewardValue());
    EXPECT_EQ(item->TimeCD(), granted.Value());
}

TEST_F(RewardsTest, AnIdThatNamesNothingIsLoggedAndGrantsNothing) {
    // Every save counts itself, and nothing else may differ.
    const auto saved = [this] {
        const Lumafen::DataSaver& saver = *Game().getDataSaver();
        // The save is a text with commas between its entries, and the counter's key is enciphered
        // in it. Cutting from the comma before that key to the one after its value leaves two
        // saves of the same state equal.
        std::string entry = mSettings->GetString("gH");
        const std::string count = saver.encrypt("g0.26");
        const std::size_t at = entry.find("," + count + ",");
        return entry.erase(at, entry.find(',', at + count.size() + 2) - at);
    };
    // Saving first brings the stored text up to date, so a later difference can come only from the
    // claims.
    Game().SaveGame();
    const std::string before = saved();
    for (const auto& [type, name] : {std::pair{2, "hero"}, {3, "gear"}, {5, "booster"}, {6, "chest"}}) {
        ClaimReward({type, 99, 1});
        EXPECT_TRUE(Logged(fmt::format("Not found {} 99", name)));
    }
    Game().SaveGame();
    EXPECT_EQ(saved(), before);
}

TEST_F(RewardsTest, DescribesEachType) {
    struct Case {
        RewardInfo reward;
        std::string title, description, quantity, full, brief;
    };
    // Amounts are those of the first floor, where type 4 is worth 1050 and two wins of type 10
    // make 1080. Id 3 of type 1 names no currency, so only the fixed text remains. Booster times
    // read as minutes from 60 seconds up, singular at exactly 60, and as plain seconds at 45.
    const Case cases[] = {
        {{1, 1, 1500}, "Pile of Cash", "1500 Coins", "x1.5K", "You Received: x1.5K", "$1.5K"},
        {{1, 2, 25}, "Pile of Gold", "25 Gems", "x25", "You Received:<#E0CA00> x25</color>", "<#E0CA00>x25</color>"},
        {{1, 3, 25}, "Pile of Cash", "", "", "You Received: x", "$"},
        {{2, 3, 1}, "Unlock Wren", "Unlock Wren", "1", "x1", "x1"},
        {{2, -1, 1}, "", "Unlock a random hero", "1", "x1", "x1"},
        {{3, 202, 1}, Hero(2).GetGear(202)->GetName(), "", "", "You Received: 1", "x1"},
        {{4, -1, 10},
         "Pile of Cash",
         "1.05K Coins",
         "x1.05K",
         "You Received:<#3BC823> $1.05K</color>",
         "<#3BC823>$1.05K</color>"},
        {{5, 3, 90},
         "Cash Booster",
         "Double Cash in 1.5 Minutes",
         "",
         "Double Cash in 1.5 Minutes",
         "<#FFFFFF>01:30</color>"},
        {{5, 3, 60},
         "Cash Booster",
         "Double Cash in 1 Minute",
         "",
         "Double Cash in 1 Minute",
         "<#FFFFFF>01:00</color>"},
        {{5, 3, 45},
         "Cash Booster",
         "Double Cash in 45 Seconds",
         "",
         "Double Cash in 45 Seconds",
         "<#FFFFFF>45</color>"},
        {{6, 1, 2}, "", "", "", "x", "x"},
        {{7, 0, 2}, "", "", "2", "x2", "x2"},
        {{10, 0, 2}, "", "1.08K Coins", "x1.08K", "x1.08K", "x1.08K"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reward.Type());
        EXPECT_EQ(GetNameValueReward(each.reward), each.title);
        EXPECT_EQ(each.reward.GetDescription(), each.description);
        EXPECT_EQ(each.reward.GetValueDescription(), each.quantity);
        EXPECT_EQ(GetContentValueReward(each.reward), each.full);
        EXPECT_EQ(GetContentValueRewardShort(each.reward), each.brief);
    }
}

TEST_F(RewardsTest, PicturesEachType) {
    // A missing sprite becomes an empty name, so it fails the comparison instead of being
    // dereferenced.
    const auto name = [](const Sprite* sprite) { return sprite ? sprite->name : ""; };
    EXPECT_EQ(name(GetRewardIcon(1, 2)), "i_gem_1");
    EXPECT_EQ(name(GetRewardIconBorder(10, 0)), "i_coinreward1");
    EXPECT_EQ(name(GetRewardIcon(2, 3)), "avatar_3");
    EXPECT_EQ(name(GetRewardIcon(2, -1)), "iconRandomHero");
    EXPECT_EQ(name(GetRewardIcon(5, 4)), "booster_4");
    // Ids and types that name nothing share one fallback icon.
    for (const int type : {2, 3, 5, 42})
        EXPECT_EQ(name(GetRewardIcon(type, 99)), "iconRandomBooster");
}

TEST_F(RewardsTest, AViewShowsTheGlitterOfItsReward) {
    Object& object = Scene().AddChild("Reward");
    auto& view = object.Add<RewardView>();
    // The view is put together by hand, so its parts have to be set before Init runs.
    view.mImgIcon = &object.Add<Image>();
    view.mFX_Cash = &object.AddChild("cash");
    view.mFX_Gold = &object.AddChild("gold");
    view.mFX_Booster = &object.AddChild("booster");
    const auto glitter = [&](const RewardInfo& reward) {
        view.Init(reward);
        std::string shown;
        // Joining the names of the active effects also shows that the others are off. The same
        // view is reused, so each Init has to put out the glitter of the reward before it.
        for (const Object* effect : object.Children())
            shown += effect->IsActive() ? effect->name : "";
        return shown;
    };
    EXPECT_EQ(glitter({4, 1, 1}), "cash");
    EXPECT_EQ(glitter({1, 2, 1}), "gold");
    EXPECT_EQ(glitter({1, 3, 1}), "");
    EXPECT_EQ(glitter({2, 3, 1}), "booster");
}

} // namespace
