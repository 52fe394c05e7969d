/*
 * Runs a small shop table through buying, claiming and waiting, with rows chosen so that each kind
 * of item appears once. An item is asked whether it can be paid, is paid, and then grants its
 * rewards, while the calls it makes to the outside are recorded and taken by the tests. Relaunches
 * in between show what survives in the save and how time away counts. The last test uses the
 * second shop, whose heroes and counts change with the day.
 */
#include "engine/scene/Time.h"
#include "game/WiredGameTest.h"
#include "game/state/events/GameEvents.h"

using namespace Pellbolt;
using namespace testing;

namespace {

class ShopTest : public WiredGameTest {
protected:
    // These are the ids of the rows below and must be kept in step with them.
    static constexpr int PACK = 1, VIDEOS = 2, CHESTS = 3, BOOSTER = 4, DURATION = 5, HERO = 6, HERO_CHEST = 7,
                         BOOSTER_CHEST = 8;

    void SetUp() override {
        ReinstallWith("Data/Shop", R"([
            {"id": 1, "type": 1, "typePrice": 1, "price": 10, "rewardTypes": [1, 4, 1], "rewardIds": [2, -1, 1], "rewardValues": [3, 1, 5]},
            {"id": 2, "type": 2, "typePrice": 4, "price": 2, "timeDelay": 600, "name": "Gems", "rewardTypes": [1], "rewardIds": [2], "rewardValues": [5]},
            {"id": 3, "type": 3, "typePrice": 1, "price": 10, "rewardTypes": [6], "rewardIds": [2], "rewardValues": [10]},
            {"id": 4, "type": 4, "display": true, "rewardTypes": [5], "rewardIds": [1], "rewardValues": [300]},
            {"id": 5, "type": 6, "typePrice": 1, "rewardTypes": [5], "rewardIds": [6], "rewardValues": [1]},
            {"id": 6, "type": 7, "rewardTypes": [2], "rewardIds": [3], "rewardValues": [1]},
            {"id": 7, "type": 9, "rewardTypes": [2], "rewardIds": [4], "rewardValues": [1]},
            {"id": 8, "type": 8, "rewardTypes": [5], "rewardIds": [-1], "rewardValues": [1]}])");
    }

    // Looks the item up anew on each call, so the tests hold no reference across a relaunch. The
    // id must be in the table.
    static InfoItemShopData& Item(int id) { return *Game().ShopGroup().GetItemShopData(id); }
};

TEST_F(ShopTest, APackIsPaidInGoldAndTakenOnce) {
    Wallet().AddGold(9);
    EXPECT_FALSE(Item(PACK).CheckPayItemShop());
    EXPECT_FALSE(Item(PACK).PayItemShop());
    EXPECT_EQ(Item(PACK).CountBuy(), 0);

    // Now there are 20 gold: the price takes 10 and the reward returns 3, which leaves the 13
    // expected below.
    Wallet().AddGold(11);
    EXPECT_TRUE(Item(PACK).CheckPayItemShop() && Item(PACK).PayItemShop());
    Item(PACK).ClaimReward(0);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // The flying coins are announced only after a few frames, not by the claim itself.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("gold flies", "cash flies"));
    Relaunch();
    EXPECT_EQ(Wallet().Gold(), 13);
    EXPECT_EQ(Cash(), 110);
    EXPECT_EQ(Item(PACK).CountBuy(), 1);
    EXPECT_FALSE(Item(PACK).CheckPayItemShop());

    // A caller that skips the check is refused as well, with gold or a free claim at hand.
    EXPECT_FALSE(Item(PACK).PayItemShop());
    EXPECT_EQ(Wallet().Gold(), 13);
    EXPECT_EQ(Item(PACK).CountBuy(), 1);
    // The refused payment must leave the free claim unspent as well.
    Item(PACK).ClaimFree(1);
    EXPECT_FALSE(Item(PACK).PayItemShop());
    EXPECT_EQ(Item(PACK).CountFreeClaim(), 1);
}

TEST_F(ShopTest, VideosPayWhenWatchedAndRenewWithTheDay) {
    mVideoReady = false;
    EXPECT_FALSE(Item(VIDEOS).CheckPayItemShop());
    mVideoReady = true;
    EXPECT_TRUE(Item(VIDEOS).CheckPayItemShop() && Item(VIDEOS).PayItemShop());
    EXPECT_THAT(TakeCalls(), ElementsAre("video shop_Gems"));
    EXPECT_EQ(Wallet().Gold(), 0);
    // The first of the two videos is in, and the 600 seconds of timeDelay now block the second.
    mOnVideoWatched();
    EXPECT_FALSE(Item(VIDEOS).CheckPayItemShop());

    // The delay has to run down even while game time stands still.
    Engine::Time::SetScale(0);
    Pass(600);
    EXPECT_TRUE(Item(VIDEOS).CheckPayItemShop() && Item(VIDEOS).PayItemShop());
    mOnVideoWatched();
    // Two videos at 5 gold each.
    EXPECT_EQ(Wallet().Gold(), 10);
    EXPECT_EQ(Item(VIDEOS).TimeDelay(), 0);
    // No delay is left, but both videos of the day are used up, and a relaunch within the day does
    // not bring them back.
    Relaunch(60);
    EXPECT_FALSE(Item(VIDEOS).CheckPayItemShop() || Item(VIDEOS).PayItemShop());
    Relaunch(GameData::SECONDS_PER_DAY);
    EXPECT_TRUE(Item(VIDEOS).CheckPayItemShop());
}

TEST_F(ShopTest, AFreeClaimGoesBeforeThePrice) {
    Wallet().AddGold(10);
    // Gives one free claim for chest 2, the chest that item 3 sells. The first payment uses it up
    // and leaves the gold alone, the second takes the 10 gold.
    EXPECT_TRUE(Game().ShopGroup().ClaimChest(2, 1));
    EXPECT_TRUE(Item(CHESTS).PayItemShop());
    EXPECT_EQ(Wallet().Gold(), 10);
    EXPECT_TRUE(Item(CHESTS).PayItemShop());
    EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(ShopTest, ShowsWhatItHasGranted) {
    // Each chest has a single row, so the draw is certain: chest 2 opened 10 times at 3 gold gives
    // the 30 gold below.
    ReinstallWith("Data/ChestRewards",
                  R"([{"chestId": 1, "rewardType": 1, "rewardId": 1, "rewardValue": 1, "chance": 9},
        {"chestId": 2, "rewardType": 1, "rewardId": 2, "rewardValue": 3, "chance": 1}])");
    // Changes the loaded row, so the hero shown and unlocked must come from the item's data.
    Item(HERO).baseData().rewardIds[0] = 9;
    for (const int id : {CHESTS, HERO, HERO_CHEST, BOOSTER_CHEST})
        Item(id).ClaimReward(0);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("chest 2 of item 3 with 10", "hero 9", "hero 4 from a chest", "reward of type 5"));
    EXPECT_EQ(Wallet().Gold(), 30);
    // Item 8 grants booster -1, and the one that becomes active is that of item 4.
    EXPECT_TRUE(Hero(9).Unlocked() && Hero(4).Unlocked() && Item(BOOSTER).Active());
}

TEST_F(ShopTest, ABoosterRunsOnlyWithTheBattle) {
    const HeardEvents<ActiveShopItemEvent> started;
    Item(BOOSTER).ClaimReward(0);
    EXPECT_EQ(started.Count(), 1);
    Engine::Time::SetScale(0);
    Pass(1000);
    Engine::Time::SetScale(1);
    Pass(100);
    // Of the 300 seconds, the 1000 at time scale 0 cost nothing and the 100 at normal speed count.
    EXPECT_EQ(Item(BOOSTER).TimeCD(), 200);

    Relaunch(500);
    // Listening starts after the relaunch: the 500 seconds away use up the remaining 200, but the
    // end is announced only in the next second of play.
    const HeardEvents<TimeOutShopItemEvent> ended;
    Pass(1);
    EXPECT_FALSE(Item(BOOSTER).Active());
    EXPECT_THAT(ended.events, ElementsAre(Field(&TimeOutShopItemEvent::infoItemShopData, &Item(BOOSTER))));
}

TEST_F(ShopTest, BoostersAddUpAndThePermanentOneDoublesThem) {
    Item(BOOSTER).ClaimReward(40);
    Item(DURATION).ClaimReward(0);
    Item(BOOSTER).ClaimReward(0);
    // The argument 40 replaces the 300 of the table, and 0 keeps it. The first 40 are not doubled
    // afterwards, the later 300 are: 40 + 600.
    EXPECT_EQ(Item(BOOSTER).TimeCD(), 640);
    Relaunch(100000);
    Pass(1);
    EXPECT_TRUE(Item(DURATION).Active());
    EXPECT_FALSE(Item(DURATION).CheckPayItemShop());
}

TEST_F(ShopTest, HeroesGoOnSaleAfterTwentySecondsAndChangeDaily) {
    const auto shop = []() -> ShopNewData& { return Game().ShopNewGroup(); };
    Pass(19);
    EXPECT_EQ(shop().HeroCommonForSale(), 0);
    Pass(1);
    int rarity = 0;
    // The four offers are read from common to legendary, so their rarities must be 1, 2, 3 and 4.
    for (const int id : {shop().HeroCommonForSale(), shop().HeroRareForSale(), shop().HeroEpicForSale(),
                         shop().HeroLegendaryForSale()})
        EXPECT_EQ(Hero(id).baseData().rarity, ++rarity);

    Wallet().AddGold(1000);
    shop().GetItemShopData(2)->PayItemShop();
    shop().GetItemShopData(11)->PayItemShop();
    shop().SoldOut(0);
    Relaunch(3600);
    const HeardEvents<RefreshShopItem> refreshes;
    Pass(1);
    // The day began when the heroes went on sale, not at the start of the game: 24 hours less one
    // hour away and one second of play.
    EXPECT_EQ(shop().GetTimeRefresh(), "22:59:59");
    EXPECT_TRUE(shop().IsSoldOut(0));
    Pass(23 * 3600);
    EXPECT_EQ(refreshes.Count(), 1);
    EXPECT_FALSE(shop().IsSoldOut(0));
    // The new day resets the count of item 11 but keeps that of item 2.
    EXPECT_EQ(shop().GetItemShopData(11)->CountBuy(), 0);
    EXPECT_EQ(shop().GetItemShopData(2)->CountBuy(), 1);
}

} // namespace
