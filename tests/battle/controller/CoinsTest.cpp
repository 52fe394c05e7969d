/*
 * Sends cash and gold flying to their counters and counts the coins among the pooled objects. The
 * battle is paused throughout, so the flights have to run on time that the pause does not scale.
 */
#include "battle/support/BattleTest.h"
#include "engine/skeleton/Skeleton.h"
#include "game/ports/BattlePort.h"

using namespace Engine;

// Coins fly while a popup has paused the battle.
class CoinsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartEmptyBattle();
        Battle().SlowMotionStart(0);
    }

    // The pool holds other figures too, so the coins are picked by the name of their object.
    static std::vector<Skeleton*> Coins() {
        std::vector<Skeleton*> coins = Battle().TransformPool().FindAll<Skeleton>();
        std::erase_if(coins, [](const Skeleton* figure) { return figure->Owner().name != "FlyingCoin"; });
        return coins;
    }
};

TEST_F(CoinsTest, ACoinFliesForEachHundredUpToTwenty) {
    // Hundreds are rounded up: 50 gives one coin and 150 gives two. 5000 would give fifty and
    // stops at twenty.
    for (const auto& [value, count] : {std::pair{0, 0}, {50, 1}, {150, 2}, {300, 3}, {5000, 20}}) {
        Battle().SpawnCashNew({}, value);
        Step(21);
        EXPECT_EQ(std::ssize(Coins()), count) << value;
        Run(1.5);
        EXPECT_THAT(Coins(), testing::IsEmpty());
    }
}

TEST_F(CoinsTest, ACoinReachesItsOwnCounterHoweverDeepItStarts) {
    Battle().SpawnGoldNew({2, -4, 600}, 100);
    // Taken before it moves; the pointer is then followed to the end of the flight.
    const Skeleton* coin = Coins().at(0);
    EXPECT_EQ(coin->SkinName(), "gold");
    Run(1.6);
    EXPECT_LT(Distance(coin->Position(), FakeHud::GOLD_TARGET), 0.15f);
}

TEST_F(CoinsTest, DelayedFlightsStartFromWhatWasSetLast) {
    GameplayController::valueCpos() = 900;
    Pellbolt::BattlePort::Instance().DelaySpawnCashNew();
    // Set after the first request, yet both flights use it: each is worth 100 and sends one coin,
    // two in all. Reading the 900 early would have sent nine more.
    GameplayController::cPos() = {3, -3, 0};
    GameplayController::valueCpos() = 100;
    Battle().DelaySpawnCashNew();
    Step(2);
    EXPECT_THAT(Coins(), testing::IsEmpty());
    Step(5);
    ASSERT_EQ(Coins().size(), 2);
    for (const Skeleton* coin : Coins())
        EXPECT_LT(Distance(coin->Position(), {3, -3, 0}), 1.2f);
}

TEST_F(CoinsTest, DropsGoBackToTheirPools) {
    const auto dropAll = [this] {
        Battle().SpawnCash();
        Battle().SpawnCash(false);
        Battle().SpawnGold();
        Battle().SpawnBooster();
        Run(2);
        return ObjectCount();
    };
    // The first round fills the pools, so the second must not add an object.
    const int warm = dropAll();
    EXPECT_EQ(dropAll(), warm);
}
