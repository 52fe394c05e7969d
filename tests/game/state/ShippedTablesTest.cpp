/*
 * Reads the data tables that ship with the game and checks them against each other and against a
 * running game that uses them. A few helpers read a table, check its numbering or claim a reward,
 * and the tests build on them for heroes, enemies, floors, the castle, games of luck, shops and
 * texts. Some steps carry no expectation of their own: a lookup that misses writes to the error
 * log, and the teardown fails the test if that log is not empty. Claims and upgrades really change
 * the state of the game under test.
 */
#include "game/content/texts/Localization.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/Constants.h"
#include "support/GameTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

// The shipped tables must fit each other, and hold the ids that the code relies on.
class ShippedTablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Whatever the start of the game logged is dropped here, so that the teardown counts only
        // what the test body caused.
        ClearLog();
    }

    // Lookups that miss only log.
    void TearDown() override {
        // Checked before the base class tears the game down, so errors logged during that are not
        // counted.
        EXPECT_THAT(mErrors, IsEmpty());
        GameTest::TearDown();
    }

    // Ids must run from 1 in row order without gaps, so row i holds id i + 1. The expectations do
    // not stop the test, and the table is returned even when its size or an id is wrong.
    template <class T>
    static std::vector<T> Numbered(std::string_view path, int count) {
        const auto table = ReadTable<T>(path);
        EXPECT_THAT(table, SizeIs(count)) << path;
        // Runs over the rows that were read and not up to count, so a short table is reported but
        // not read past its end.
        for (int i = 0; i < std::ssize(table); ++i)
            EXPECT_EQ(table[i].id, i + 1) << path;
        return table;
    }

    // Checks the shape of a reward and then grants it for real. A reward of a valid type whose id
    // leads nowhere passes the checks here and shows up as a logged error in the teardown.
    static void ExpectGrantable(const RewardInfo& reward) {
        SCOPED_TRACE(fmt::format("reward of type {} and id {}", reward.Type(), reward.Id()));
        EXPECT_GT(reward.Value(), 0);
        // Chest keys are left out, since no screen spends them.
        EXPECT_THAT(reward.Type(), AnyOf(1, 2, 3, 4, 5, 10));
        if (reward.Type() == IDs::REWARD_TYPE_CURRENCY) {
            EXPECT_THAT(reward.Id(), AnyOf(IDs::CURRENCY_CASH, IDs::CURRENCY_GOLD));
        }
        // Neither return value is looked at; the two calls are made for the errors they log.
        LogicAPI::GetContentValueReward(LogicAPI::ClaimReward(reward));
    }

    // Used for tables whose rows are drawn by ratio, where a row with ratio 0 could not come up.
    // Cash is refused as a prize here, although ExpectGrantable accepts it.
    static void ExpectDrawable(const std::vector<WheelRewardDefinition>& table) {
        for (const WheelRewardDefinition& row : table) {
            EXPECT_GT(row.ratio, 0);
            EXPECT_FALSE(row.GetReward().IsCurrency(IDs::CURRENCY_CASH));
            ExpectGrantable(row.GetReward());
        }
    }
};

TEST_F(ShippedTablesTest, Heroes) {
    std::map<int, int> earliestByRarity;
    for (const HeroDefinition& base : Numbered<HeroDefinition>("Data/Hero", 15)) {
        SCOPED_TRACE(base.name);
        ASSERT_TRUE(base.active);
        const HeroData& hero = Hero(base.id);
        // try_emplace keeps an entry that exists, so the first hero of a rarity sets the floor and
        // later ones can only lower it. Heroes of one rarity at floors 10 and 4 leave 4.
        int& earliest = earliestByRarity.try_emplace(base.rarity, base.floorToUnlock).first->second;
        earliest = std::min(earliest, base.floorToUnlock);
        EXPECT_THAT((std::array{base.hp, base.atk, base.atkSpeed, base.reviveTime}), Each(Gt(0)));
        EXPECT_THAT(base.arrIdWeapon, Not(IsEmpty()));

        // Fatality ids are derived from the hero id, three in a row: hero 1 has 1, 2, 3 and hero
        // 15 has 43, 44, 45.
        EXPECT_THAT(base.arrIdFatalitys, ElementsAre(3 * base.id - 2, 3 * base.id - 1, 3 * base.id));
        EXPECT_THAT(hero.GetFatalitys(), AllOf(SizeIs(3), Each(Field(&FatalityDefinition::cooldown, Ge(1)))));
        EXPECT_THAT(hero.GetGears(), Not(IsEmpty()));
        // Gear ids are the hero id times 100 plus a piece number from 1 to 3, so hero 4 may have
        // 401, 402 and 403.
        for (const GearData* gear : hero.GetGears())
            EXPECT_THAT(gear->getId() - 100 * base.id, AnyOf(1, 2, 3));
        // Only the first piece, which no reward names, may lack a text.
        for (const GearData* gear : hero.GetGears())
            EXPECT_TRUE(gear->Unlocked() || !gear->GetName().empty());
        // This must stop the test on failure, since the next line dereferences both pointers.
        ASSERT_TRUE(hero.PerkUse() && hero.PerkUse()->baseData());
        EXPECT_EQ(hero.PerkUse()->baseData()->heroId, base.id);
    }
    // The map is ordered by rarity. Rarities 1 and 2 need a hero from floor 0 on, rarity 3 needs
    // one before floor 26, and rarity 4 only has to exist. A fifth rarity would fail the match.
    EXPECT_THAT(earliestByRarity, ElementsAre(Pair(1, 0), Pair(2, 0), Pair(3, Lt(26)), Pair(4, _)));

    for (const PerkDefinition& perk : ReadUniqueTable<PerkDefinition>("Data/Perk")) {
        EXPECT_THAT(perk.GetName() + perk.GetRarity(), Not(IsEmpty()));
        // A fuseId of 0 names no other perk, so there is nothing to look up.
        if (perk.fuseId != 0) {
            // The perk it fuses with must exist and belong to the same hero; Pointee also fails on
            // a null pointer.
            EXPECT_THAT(Game().HeroesGroup().GetPerk(perk.fuseId),
                        Pointee(Field(&PerkDefinition::heroId, perk.heroId)));
        }
    }
    // The source is put into the table name, so "Shop" reads Data/ShopRatioUnlockCharacters. A
    // rarity listed there must have at least one hero, which the map gathered above tells.
    for (const char* source : {"", "Shop", "Mystery"})
        for (const auto& row :
             ReadTable<HeroRarityRatioDefinition>(fmt::format("Data/{}RatioUnlockCharacters", source)))
            EXPECT_TRUE(earliestByRarity.contains(row.heroRarity) && row.ratio > 0);
}

TEST_F(ShippedTablesTest, EnemiesAndFloors) {
    for (const auto& [path, count] : {std::pair{"Data/Enemy", 15}, {"Data/Boss", 10}, {"Data/WorldBoss", 1}}) {
        for (const EnemyDefinition& enemy : Numbered<EnemyDefinition>(path, count)) {
            EXPECT_TRUE(enemy.active && enemy.hp >= 2 && enemy.atk > 0 && enemy.atkSpeed > 0) << enemy.name;
            EXPECT_THAT(enemy.typeInCombat, AnyOf(1, 2, 3, 4));
            // The count of 15 singles out Data/Enemy, whose rows need no time limit. Rows of the
            // two boss tables need at least 1.
            EXPECT_TRUE(count == 15 || enemy.limitTime >= 1) << enemy.name;
        }
    }
    const auto configs = ReadTable<WaveConfig>("Data/WaveConfig");
    // The order is by startFloor, and equal neighbours would still pass.
    EXPECT_TRUE(std::ranges::is_sorted(configs, {}, &WaveConfig::startFloor));
    for (const WaveConfig& config : configs) {
        EXPECT_GE(config.waveCount, 2);
        EXPECT_THAT(config.enemyCountInWave, AllOf(Not(IsEmpty()), Each(AllOf(Ge(1), Le(5)))));
    }

    std::set<int> backgroundSets;
    EnemiesGroup& floors = Game().EnemiesGroup();
    // Walks the game itself through the floors, so the checks see the wave and background it picks
    // and not the raw rows.
    for (int floor = 1; floor <= 400; ++floor) {
        MoveToFloor(floor);
        // The tens of a background id give its set and the last digit its variant: 23 is variant 3
        // of set 2.
        backgroundSets.insert(floors.IdBackground() / 10);
        EXPECT_THAT(floors.IdBackground() % 10, AnyOf(1, 2, 3));
        EXPECT_THAT(floors.GetBaseWave()->arrIdEnemy, Not(IsEmpty())) << floor;
        // Each fifth floor needs an elite or boss at index 0; other floors pass without being
        // asked.
        EXPECT_TRUE(floor % 5 != 0 || floors.GetBaseEliteBossUnlocked(0)) << floor;
    }
    // The 400 floors together must show each of the five sets, and no sixth.
    EXPECT_THAT(backgroundSets, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ShippedTablesTest, FloorRewards) {
    const auto& rewards = Game().EnemiesGroup().FloorRewards();
    // The rewards are keyed by floor, so two rows for the same floor would leave fewer entries
    // than rows.
    EXPECT_THAT(rewards, SizeIs(ReadTable<FloorRewardDefinition>("Data/FloorReward").size()));
    for (const auto& [floor, record] : rewards) {
        // Stops the test if the list is empty, because front() below needs an element.
        ASSERT_THAT(record.GetRewards(), SizeIs(1));
        const RewardInfo reward = record.GetRewards().front();
        EXPECT_FALSE(reward.IsCurrency(IDs::CURRENCY_GOLD));
        // A hero reward needs an id of at least 1, while the other types may go down to -1.
        EXPECT_GT(reward.Id(), reward.IsHero() ? 0 : -2);
        ExpectGrantable(reward);
    }
    // The second hero ends the tutorial, and a rescue is its floor's reward.
    EXPECT_TRUE(rewards.at(2).GetRewards().front().IsHero());
    for (const int rescueFloor : {9, 19, 24, 34, 39, 44})
        EXPECT_FALSE(rewards.contains(rescueFloor)) << rescueFloor;
}

TEST_F(ShippedTablesTest, Castle) {
    // The mine must be the first castle floor in the list, as the very same object.
    ASSERT_EQ(Game().CastleGroup().ListFloor().at(0), Game().CastleGroup().GetMineFloor());
    EXPECT_LE(Game().CastleGroup().GetMineFloor()->LevelRequired(), 6);
    for (FloorData* floor : Game().CastleGroup().ListFloor()) {
        const FloorDefinition& base = floor->baseData();
        // A floor that starts at level 1 and ends at level 5 takes four steps, so one entry less
        // than the highest level is enough here, while upgradeTime needs one for each level.
        EXPECT_THAT(base.upgradeToLevel, AllOf(SizeIs(Ge(floor->MaxLevel() - 1)), Each(Ge(1))));
        EXPECT_THAT(base.upgradeTime, AllOf(SizeIs(Ge(floor->MaxLevel())), Each(Ge(1))));
        // Upgrades the floor to its end before the next two checks, because TotalExp is read from
        // the floor's current state and must be at its largest there.
        while (!floor->IsMaxLevel())
            floor->OnUpgrade();
        EXPECT_THAT(base.upgradeCost, AllOf(SizeIs(Ge(floor->TotalExp())), Each(Gt(0))));
        EXPECT_THAT(base.highlight, SizeIs(Ge(floor->TotalExp())));
    }
}

TEST_F(ShippedTablesTest, GamesOfLuck) {
    for (const auto& day : Numbered<DailyRewardDefinition>("Data/DailyReward", DailyRewardGroup::DAY_MAX)) {
        // The first day requires 0 and the seventh would require 6.
        EXPECT_EQ(day.require, day.id - 1);
        // Holds in both directions: a hero day shows the hero icon, and no other day does.
        EXPECT_EQ(day.idIcon == IDs::DAILY_REWARD_ICON_HERO, day.rewardType == IDs::REWARD_TYPE_UNLOCK_HERO);
        ExpectGrantable({day.rewardType, day.rewardId, static_cast<int>(day.rewardValue)});
    }
    const auto wheel = Numbered<WheelRewardDefinition>("Data/WheelRewards", 6);
    // The wheel must hold exactly one hero among its six prizes.
    EXPECT_EQ(std::ranges::count(wheel, IDs::REWARD_TYPE_UNLOCK_HERO, &WheelRewardDefinition::rewardType), 1);
    ExpectDrawable(wheel);
    ExpectDrawable(Game().EnemiesGroup().ChestRewards());
    for (const ChickenRewardDefinition& row : Game().ChickenData().baseData().rewards) {
        EXPECT_TRUE(row.watchAds && row.chance > 0);
        ExpectGrantable(row.GetReward());
    }
    for (TopRankMilestone& milestone : ReadTable<TopRankMilestone>("Data/TopRank")) {
        // The reward is read only after parse(), which is why the loop variable is not const.
        milestone.parse();
        ExpectGrantable(milestone.RewardInfo);
    }

    SlotMachineGroup& machine = Game().SlotMachineGroup();
    for (int slot = 0; slot < std::ssize(machine.Rewards()); ++slot) {
        const SpinWheelReward& piece = machine.Rewards()[slot];
        EXPECT_EQ(machine.isLockSlot(slot), slot == 2 || slot == 4 || slot == 6);
        // Ids, quantities and chances are parallel lists, so they must have the same length.
        EXPECT_THAT(piece.RewardQuantity, SizeIs(piece.RewardIds.size()));
        EXPECT_THAT(piece.RewardChance, SizeIs(piece.RewardIds.size()));
        // Claims each id once with quantity 1, so that an id without content is logged.
        for (const int id : piece.RewardIds)
            machine.claimReward({piece.RewardType, id, 1});
    }
    // Repeated so that more than one outcome can come up; a miss in any of them is logged.
    for (int i = 0; i < 20; ++i)
        machine.acquireChestReward();
    // After these claims the machine must still find a slot to stop at.
    EXPECT_NE(machine.createSpinResult(false), SlotMachineGroup::NO_SLOT);
}

TEST_F(ShippedTablesTest, Shops) {
    const ShopData& shop = Game().ShopGroup();
    const ShopNewData& shelves = Game().ShopNewGroup();
    // Items that are looked up by a fixed id must be in the shop table.
    for (const int id : {6, Constants::ID_SHOP_LOST_CASH, Constants::ID_SHOP_BOSS_OUT_TIME_POPUP,
                         Constants::ID_SHOP_BOOSTER_DURATION_POPUP})
        EXPECT_TRUE(shop.GetShopItem(id)) << id;
    Numbered<BoosterDefinition>("Data/Boosters", 7);
    EXPECT_THAT(shelves.GetListItemBoostersAll(), IsEmpty());

    std::set<int> groups;
    for (const InfoItemShopData* item : shelves.GetListShopItem())
        groups.insert(item->baseData().typeGroup);
    // Each of the groups 1 to 4 needs at least one item, and there may be no other group.
    EXPECT_THAT(groups, ElementsAre(1, 2, 3, 4));

    for (const BaseShopData* each : std::initializer_list<const BaseShopData*>{&shop, &shelves}) {
        for (const InfoItemShopData* item : each->GetListShopItem()) {
            const ShopItemDefinition& base = item->baseData();
            SCOPED_TRACE(base.name);
            EXPECT_THAT(base.typePrice, AnyOf(IDs::PRICE_TYPE_GOLD, IDs::PRICE_TYPE_VIDEO));
            EXPECT_GE(base.price, 1);
            // An item that takes more than one video needs a delay between them: price 1 passes
            // without one, price 2 only with a timeDelay of at least 1.
            EXPECT_TRUE(!base.IsPricedInVideos() || base.price == 1 || base.timeDelay >= 1);
            EXPECT_THAT(base.idIconShop, AllOf(Not(IsEmpty()), Each(AllOf(Ge(1), Le(IDs::ICON_SHOP_AUTO_FATALITY)))));
            // A chest item names a loot box by its first reward id. An item with the same id must
            // also be in the first shop with equal reward ids, whichever shop is being walked. The
            // contents of the boxes are checked in the last loop, so the check for plain rewards
            // is skipped.
            if (base.type == IDs::SHOP_TYPE_CHEST) {
                EXPECT_TRUE(shop.GetLootBoxData(base.FirstRewardId()) && shop.GetShopItem(base.linkId));
                EXPECT_THAT(shop.GetShopItem(base.id), Pointee(Field(&ShopItemDefinition::rewardIds, base.rewardIds)));
                continue;
            }
            // Types, ids and values are parallel lists; entry i of each makes up reward i.
            for (const RewardInfo& reward : LogicAPI::ZipRewards(base.rewardTypes, base.rewardIds, base.rewardValues))
                ExpectGrantable(reward);
        }
    }
    for (const InfoItemShopData* item : shop.GetListShopItem())
        EXPECT_THAT(item->GetDescription(), Not(IsEmpty()));
    for (const LootBoxData& chest : shop.ListLootBox()) {
        EXPECT_THAT(chest.baseData().rewards, Not(IsEmpty()));
        for (const LootBoxRewardDefinition& row : chest.baseData().rewards)
            ExpectGrantable({row.rewardType, row.rewardId, row.rewardValue});
    }
}

template <class... Sheets>
std::vector<std::string> Joined() {
    std::vector<std::string> texts;
    // The argument is a tag that only carries its type, since the sheets are used through static
    // members. The comma fold below calls this from left to right, so the texts come in the order
    // of the template arguments. Init runs on each call, after the test has switched the language.
    const auto append = [&texts]<class Sheet>(Sheet /*sheet*/) {
        Sheet::Init();
        for (const std::string& key : Sheet::idString())
            texts.push_back(Sheet::Get(key));
    };
    (append(Sheets()), ...);
    return texts;
}

TEST_F(ShippedTablesTest, Texts) {
    for (const char* language : {TextTable::VIETNAMESE, TextTable::ENGLISH}) {
        Localization::setCurrentLanguage(language);
        EXPECT_THAT(Localization::GetTexts(), AllOf(SizeIs(Localization::idString().size()), Each(Not(IsEmpty()))));
        // A translation that loses a placeholder would drop the value meant for it.
        EXPECT_THAT(Localization::Get("UNLOCK_HERO"), HasSubstr("{0}"));
        EXPECT_THAT(Localization::Get("SAVE_KEPT_IN"), AllOf(HasSubstr("{0}"), HasSubstr("{1}")));
        for (const BoosterDefinition& booster : ReadTable<BoosterDefinition>("Data/Boosters"))
            EXPECT_THAT(RewardInfo(IDs::REWARD_TYPE_BOOSTERS, booster.id, 1).GetName(), Not(IsEmpty())) << booster.id;
        const auto sheets = Joined<Common_Localization, AttPerk_Localization, Shop_Localization, Perk_Localization,
                                   Hero_Localization, Credit_Localization>();
        // The texts about the save and the later keys follow the sheets.
        const std::vector<std::string>& texts = Localization::GetTexts();
        // The joined sheets must equal the front of the full list, text by text and in the order
        // named above. A sheet that is moved or gains a text in the middle breaks this.
        EXPECT_EQ(sheets, std::vector(texts.begin(), texts.begin() + std::ssize(sheets)));
    }
}

} // namespace
