/*
 * Checks the rewards that depend on chance: the wheel, the chicken and the slot machine. Where the
 * outcome matters, a test swaps in a small reward table whose weights leave practically one
 * result, so spins can be compared exactly without a fixed seed. A slot machine spin has two
 * steps, createSpinResult and acquireReward, and several tests look at the state between them and
 * whether it survives Relaunch.
 */
#include "support/GameTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

using WheelTest = GameTest;
using ChickenTest = GameTest;

TEST_F(WheelTest, TheSeventhSpinWithoutAHeroLandsOnTheLastHero) {
    ReinstallWith("Data/WheelRewards", R"([{"id": 1, "rewardType": 2}, {"id": 2, "rewardType": 2},
        {"id": 3, "rewardType": 10, "rewardValue": 1, "ratio": 1}])");
    for (int spin = 1; spin <= 14; ++spin) {
        int slot = -1;
        RewardInfo reward;
        Game().WheelData().Spin(slot, reward);
        // The slot is a row index counted from 0. The third row, the only one with a ratio, wins
        // until the seventh spin picks index 1, the last hero row. Going on to 14 shows that the
        // count starts over.
        EXPECT_EQ(slot, spin % 7 == 0 ? 1 : 2);
        EXPECT_EQ(reward, spin % 7 == 0 ? RewardInfo(2, -1, 1) : RewardInfo(10, 0, 1));
    }
}

TEST_F(WheelTest, FreeSpinsComeBackEverMoreSlowly) {
    // The wait grows from 15 minutes to 30 and then stays at two hours. The relaunch in between
    // shows that it is saved.
    for (const int seconds : {900, 1800, 7200, 7200}) {
        int slot = 0;
        RewardInfo reward;
        Game().WheelData().SpinFree(slot, reward);
        Relaunch();
        Pass(seconds - 1);
        EXPECT_FALSE(Game().WheelData().FreeSpin());
        Pass(1);
        EXPECT_TRUE(Game().WheelData().FreeSpin());
    }
}

TEST_F(ChickenTest, CarriesTheFirstRewardUntilItsHintIsDone) {
    ReinstallWith("Data/ChickenSystem", R"([{"id": 8}, {"id": 3, "chance": 1}])");
    EXPECT_EQ(Game().ChickenData().GetChickenRewards().id, 8);
    Game().ChickenData().UnlockFirstChicken();
    EXPECT_EQ(Game().ChickenData().GetChickenRewards().id, 8);
    Game().TutorialsGroup().DoneChicken();
    Relaunch();
    // The row with id 8 has no chance of its own, so once the hint is done only id 3 can be drawn.
    EXPECT_EQ(Game().ChickenData().GetChickenRewards().id, 3);
}

class SlotMachineTest : public GameTest {
protected:
    static SlotMachineGroup& Machine() { return Game().SlotMachineGroup(); }

    // A booster, and pieces that come up almost whenever they may.
    void UsePieces(std::initializer_list<std::pair<int, int>> typesAndIds) {
        // A weight of 1 against 10000000 makes the booster a fallback for when no piece may come
        // up.
        std::string table = R"([{"RewardType": 5, "Chance": 1, "RewardIds": [1], "RewardQuantity": [2]})";
        for (const auto& [type, id] : typesAndIds)
            table += fmt::format(R"(, {{"RewardType": {}, "Chance": 10000000, "RewardIds": [{}]}})", type, id);
        ReinstallWith("Data/Roulette", table + "]");
    }

    // Counts the spins up to the one that ends the game, which is left unpaid.
    static int SpinToTheEnd() {
        for (int spins = 1; spins < 50; ++spins) {
            Machine().createSpinResult(false);
            if (Machine().isGameOver() || Machine().isCollectFullKeys())
                return spins;
            Machine().acquireReward();
        }
        // Reached when 49 spins went by without an end.
        return -1;
    }
};

TEST_F(SlotMachineTest, TheFirstSpinEverPaysTheSpeedBooster) {
    UsePieces({{3, -1}});
    const auto seconds = [](int booster) {
        // Twice the shop time, because the booster row carries a quantity of 2.
        return 2 * Game().ShopGroup().FindDisplayedBooster(booster)->baseData().FirstRewardValue();
    };
    const auto spin = [] {
        Machine().createSpinResult(false);
        return Machine().acquireReward().value();
    };
    EXPECT_EQ(spin(), RewardInfo(5, 2, seconds(2)));
    EXPECT_EQ(Machine().acquireReward(), std::nullopt);
    // Gear comes up only while there is some to find.
    EXPECT_EQ(spin().Type(), IDs::REWARD_TYPE_PERK);
    EXPECT_EQ(spin().Type(), IDs::REWARD_TYPE_PERK);
    // Both gears are found by now, so only the booster row is left, and this time it pays booster
    // 1.
    EXPECT_EQ(spin(), RewardInfo(5, 1, seconds(1)));
    EXPECT_EQ(Game().ShopGroup().FindDisplayedBooster(1)->TimeCD(), seconds(1));
}

TEST_F(SlotMachineTest, TheHeadEndsAGameAtTheSixteenthSpinAtTheEarliest) {
    UsePieces({{8, 1}});
    EXPECT_EQ(SpinToTheEnd(), 16);
    EXPECT_EQ(Machine().acquireReward(), std::nullopt);
    Relaunch();
    Pass(SlotMachineGroup::DELAY_SECONDS - 1);
    EXPECT_TRUE(Machine().isGameOver());
    Pass(1);
    EXPECT_EQ(SpinToTheEnd(), 16);
}

TEST_F(SlotMachineTest, TheLastKeyComesLateAndPaysAHeroAndThenChests) {
    UsePieces({{8, 2}, {8, 3}});
    MoveToFloor(14);
    // On floor 14 one lock opens and the other stays shut through all 49 spins. The game carries
    // over, so a single spin on floor 15 ends it.
    EXPECT_EQ(SpinToTheEnd(), -1);
    EXPECT_EQ(Machine().getTotalLockOpened(), 1);
    MoveToFloor(15);
    EXPECT_EQ(SpinToTheEnd(), 1);
    EXPECT_EQ(Machine().acquireReward(), RewardInfo(2, 7, 1));
    EXPECT_TRUE(Hero(7).Unlocked());

    Pass(SlotMachineGroup::DELAY_SECONDS);
    // A new game begun on floor 15 takes eleven spins, and this second full set pays a chest
    // instead of hero 7.
    EXPECT_EQ(SpinToTheEnd(), 11);
    EXPECT_EQ(Machine().acquireReward(), RewardInfo(6, 2, 1));
    // Acquiring the chest does not open it; the gold arrives with acquireChestReward.
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_THAT(Machine().acquireChestReward(),
                ElementsAre(RewardInfo(4, 15, 60), RewardInfo(1, 2, 25), Property(&RewardInfo::Id, AnyOf(1, 2)),
                            Property(&RewardInfo::Id, AnyOf(3, 4))));
    EXPECT_EQ(Wallet().Gold(), 25);
}

TEST_F(SlotMachineTest, QuittingDuringTheLastSpinLosesNothingAndPaysOnce) {
    UsePieces({{8, 2}});
    MoveToFloor(15);
    // The first round pays hero 7 and no gold, the second a chest with 25. If the second relaunch
    // paid again, it would show as extra gold.
    for (const int gold : {0, 25}) {
        SpinToTheEnd();
        Relaunch();
        Relaunch();
        EXPECT_TRUE(Hero(7).Unlocked());
        EXPECT_EQ(Wallet().Gold(), gold);
        Pass(SlotMachineGroup::DELAY_SECONDS);
        EXPECT_EQ(Machine().getTotalLockOpened(), 0);
    }

    UsePieces({{8, 1}});
    SpinToTheEnd();
    Relaunch();
    Pass(SlotMachineGroup::DELAY_SECONDS);
    EXPECT_FALSE(Machine().isGameOver());
}

TEST_F(SlotMachineTest, FreeSpinsComeBackEverMoreSlowly) {
    UsePieces({});
    // The waits are given in minutes and the cooldown in seconds, so 45 means 2700. After 120 the
    // wait grows no further.
    for (const int minutes : {30, 45, 60, 90, 120, 120}) {
        EXPECT_TRUE(Machine().canUseFreeSpin());
        Machine().createSpinResult(false);
        Machine().createSpinResult(true);
        EXPECT_FALSE(Machine().canUseFreeSpin());
        EXPECT_EQ(Machine().getFreeSpinCooldown(), minutes * 60);
        Pass(minutes * 60);
    }
}

} // namespace
