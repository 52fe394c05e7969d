/*
 * Checks heroes through the running game: ownership, levels and ranks, weapons, perks, gear,
 * countdowns and the draw of reward heroes. Changes are made through HeroData or HeroesGroup and
 * often read back after Relaunch, which shows that they were saved. After a relaunch the tests
 * look the hero up again instead of using a reference taken before it.
 */
#include "game/state/events/GameEvents.h"
#include "support/GameTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

class HeroesTest : public GameTest {
protected:
    static HeroesGroup& Heroes() { return Game().HeroesGroup(); }

    static std::set<int> Draws(int rarity) {
        std::set<int> ids;
        // With so few heroes to pick from, 300 draws leave next to no chance of missing one that
        // can come up, so the set can be compared exactly.
        for (int i = 0; i < 300; ++i)
            ids.insert(Heroes().GetRandomHeroUnlocked(rarity)->getId());
        return ids;
    }

    // Common heroes 1 and 2, a rare one, an epic one for floors above 10, and one who is switched off.
    void UseSmallRoster() {
        ReinstallWith("Data/Hero", R"([{"id": 1, "rarity": 1, "active": true}, {"id": 2, "rarity": 1, "active": true},
            {"id": 3, "rarity": 2, "active": true}, {"id": 4, "rarity": 3, "active": true, "floorToUnlock": 10},
            {"id": 5, "rarity": 1}])");
    }
};

TEST_F(HeroesTest, AFreshInstallHasOneHeroReadyToFight) {
    EXPECT_THAT(Heroes().GetListHeroesOwned(), ElementsAre(&Hero(2)));
    EXPECT_EQ(Hero(2).EquipedIndex(), 0);
    for (HeroData* hero : Heroes().GetHeroesData()) {
        EXPECT_EQ(hero->WeaponUse(), hero->baseData().arrIdWeapon.front());
        EXPECT_EQ(std::ranges::count(hero->ListWeaponsData(), true, &HeroData::InfoWeapon::unlocked), 1);
        EXPECT_THAT(hero->GetUnlockedGears(), ElementsAre(hero->GetGearUse()));
        EXPECT_EQ(hero->PerkUse() ? hero->PerkUse()->id : 0, hero->baseData().idFirstPerk);
    }
    // Only a fresh install equips the starter; a later launch must not put back a hero the player
    // took off.
    Hero(2).UnEquip();
    Relaunch();
    EXPECT_FALSE(Hero(2).IsEquiped());
}

TEST_F(HeroesTest, LevelsAreBoughtUpToTheCapAndThenARankStartsOver) {
    HeroData& hero = Hero(2);
    int notices = 0;
    hero.onLevelUp.Add([&notices] { ++notices; });
    // The first level costs 100, so 99 is one short.
    GiveCash(99);
    EXPECT_FALSE(hero.UpgradeActive());
    EXPECT_FALSE(hero.RankUpActive(false));

    GiveCash(9901);
    while (hero.UpgradeActive()) {
    }
    EXPECT_EQ(hero.Level(), 25);
    // Leaving level n costs 100 + 20 * (n - 1). The 24 steps give 24 * 100, and 0 + 1 + ... + 23 =
    // 276 gives the rest, 7920 in all. With 2080 left, it was the cap that stopped the loop, not a
    // lack of cash.
    EXPECT_EQ(Cash(), 10000 - (24 * 100 + 20 * 276));
    EXPECT_FALSE(hero.EvolveActive(true));

    const float strength = hero.GetAtk().ToFloat();
    EXPECT_TRUE(hero.RankUpActive(false));
    EXPECT_EQ(HeroData::lastLevelOfHeroUnlocked(), 25);
    // The 24 level-ups and the rank-up raise the event once each.
    EXPECT_EQ(notices, 25);
    Relaunch();
    EXPECT_EQ(Hero(2).Level(), 1);
    EXPECT_EQ(Hero(2).GetSkinName(), "2");
    // A new rank starts at the attack the old one ended with, so falling back to level 1 costs no
    // strength.
    EXPECT_FLOAT_EQ(Hero(2).GetAtk().ToFloat(), strength);
}

TEST_F(HeroesTest, EvolvingBringsTheNextWeaponAndLiftsLaterHeroes) {
    Hero(2).EvolveHero();
    Hero(3).Unlock();
    Relaunch();
    EXPECT_EQ(Hero(2).WeaponUse(), Hero(2).baseData().arrIdWeapon[1]);
    EXPECT_TRUE(Hero(2).GetWeapon(Hero(2).WeaponUse())->unlocked);
    EXPECT_EQ(Hero(3).EvolveSum(), 1);
}

TEST_F(HeroesTest, CountsHostagesAmongThoseWhoCanFight) {
    const HeardEvents<HeroUnlockEvent> unlocks;
    const auto counts = [] { return std::pair(Heroes().HeroUnlockCount(), Heroes().HeroCanEquipCount()); };
    // A hostage can be equipped but is not owned, so only the second count moves.
    Hero(5).SetPreUnlockOn();
    EXPECT_THAT(counts(), Pair(1, 2));
    Hero(5).SetPreUnlockOff();
    EXPECT_THAT(counts(), Pair(1, 1));
    Hero(5).Unlock();
    Hero(5).Unlock();
    EXPECT_THAT(counts(), Pair(2, 2));
    EXPECT_EQ(unlocks.Count(), 1);
}

TEST_F(HeroesTest, CountdownsRunOnWhileAwayButNeverBackwards) {
    const auto countdowns = [] { return std::pair(Hero(2).CurrentRetrieveTime(), Hero(2).CurrentCooldownSkillTime()); };
    Hero(2).SetCurrentRetrieveTime(15);
    Hero(2).SetCurrentCooldownSkillTime(30);
    Away(10);
    EXPECT_THAT(countdowns(), Pair(5, 20));
    // Eight seconds away take 5 down to 0 rather than -3, and 20 down to 12.
    Relaunch(8);
    EXPECT_THAT(countdowns(), Pair(0, 12));

    World().NotifyPause(true);
    // The clock goes back an hour during the pause, and this negative absence must not lengthen a
    // countdown.
    mClock->MoveWallClock(-3600);
    World().NotifyPause(false);
    EXPECT_THAT(countdowns(), Pair(0, 12));
}

TEST_F(HeroesTest, OnePerkIsEquippedAndItMustBeTheHerosOwn) {
    HeroData& hero = Hero(2);
    hero.AddPerk(17);
    const PerkList perks = hero.ListPerksData();
    hero.EquipPerk(perks[1]);
    EXPECT_EQ(hero.SalePercentCost(), 90);
    hero.EquipPerk(perks[0]);
    // A copy with equal contents is refused: the perk has to be the very object in the hero's
    // list.
    hero.EquipPerk(std::make_shared<InfoPerk>(*perks[1]));
    EXPECT_EQ(hero.PerkUse(), perks[0]);
    Relaunch();
    EXPECT_EQ(Hero(2).PerkUse()->id, 16);
    EXPECT_EQ(Hero(2).SalePercentCost(), 95);
}

TEST_F(HeroesTest, StrengthAtALevelIsThatOfTheCurrentRank) {
    HeroData& hero = Hero(2);
    const float hp = hero.GetHp(5).ToFloat();
    const float atk = hero.GetAtk(5).ToFloat();
    EXPECT_LT(hero.GetHp().ToFloat(), hp);
    hero.RankUpActive(true);
    EXPECT_GT(hero.GetHp(5).ToFloat(), hp);
    EXPECT_GT(hero.GetAtk(5).ToFloat(), atk);
    EXPECT_EQ(hero.GetAtk(hero.Level()).ToFloat(), hero.GetAtk().ToFloat());
}

TEST_F(HeroesTest, FusesPerksOfOneRace) {
    HeroData& hero = Hero(2);
    // The list is now 16, 16, 16, 17, 18, starting with the perk the hero came with.
    Heroes().AddPerk(16, 2);
    hero.AddPerk(17);
    hero.AddPerk(18);
    const PerkList perks = hero.ListPerksData();
    const PerkList twice{perks[1], perks[1]};
    const PerkList thrice{perks[0], perks[1], perks[0]};
    // Refused are a mix of 16 and 17, a single perk, another hero's perk, an empty list, and lists
    // that name one perk object twice.
    for (const PerkList& refused : {PerkList{perks[0], perks[3]}, {perks[4]}, {Hero(1).PerkUse()}, {}, twice, thrice})
        hero.FusePerk(refused);
    EXPECT_EQ(hero.ListPerksData(), perks);

    // Three 16s become one 17 at the end of the list. The equipped perk was among them, so the new
    // one is equipped in its place.
    hero.FusePerk({perks[0], perks[1], perks[2]});
    EXPECT_THAT(hero.ListPerksData(), ElementsAre(perks[3], perks[4], hero.PerkUse()));
    Relaunch();
    EXPECT_EQ(Hero(2).PerkUse(), Hero(2).ListPerksData().at(2));
    EXPECT_EQ(Hero(2).PerkUse()->id, 17);
}

TEST_F(HeroesTest, RandomGearGoesToOwnedHeroesUntilNoneIsLeft) {
    EXPECT_FALSE(Hero(2).UseGear(202));
    std::set<int> found;
    // Each call unlocks a gear and puts it on the hero at once; null means that nothing is left to
    // find.
    while (const GearData* gear = Heroes().UnlockRandomGearInHeroUnlocked()) {
        EXPECT_EQ(Hero(2).GetGearUse(), gear);
        found.insert(gear->getId());
    }
    EXPECT_THAT(found, ElementsAre(202, 203));
    EXPECT_FALSE(Heroes().IsGearAvailable());
    EXPECT_FALSE(Hero(2).UseGear(301));
}

TEST_F(HeroesTest, RewardsDrawByRarityFloorAndTeam) {
    UseSmallRoster();
    EXPECT_THAT(Draws(HeroesGroup::ANY_RARITY), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Draws(1), ElementsAre(1, 2));
    MoveToFloor(10);
    // Hero 2 is in the team and is passed over on this floor, though the same hero can be drawn at
    // the start and on floor 31.
    EXPECT_THAT(Draws(1), ElementsAre(1));
    // Hero 4 needs a floor above 10, so no epic hero is open yet and the draw falls back to the
    // other rarities.
    EXPECT_THAT(Draws(3), ElementsAre(1, 2, 3));
    MoveToFloor(11);
    EXPECT_THAT(Draws(3), ElementsAre(4));
    MoveToFloor(31);
    EXPECT_THAT(Draws(1), ElementsAre(1, 2));
    EXPECT_NE(Heroes().GetRandomHero(IDs::HERO_RARITY_LEGENDARY), nullptr);
}

} // namespace
