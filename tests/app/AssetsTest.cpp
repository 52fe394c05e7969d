/*
 * Checks that the baked assets hold what the game's data refers to. The tests walk the heroes, the
 * enemy figures by index, the floors and the item tables, and look up each skeleton, skin, event,
 * icon or scenery sprite that these need. Shared helpers hold what fighters and enemies have in
 * common. Most checks let the test go on, so that one run can report several gaps, and the
 * fixture's teardown adds the errors collected on the way.
 */
#include "engine/assets/Sprites.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/GameState.h"
#include "game/state/base/Tables.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <set>

using namespace Engine;
using namespace Pellbolt;
using testing::Contains;

namespace {

using Names = std::vector<std::string>;

// What the registry and the tables name is in the baked assets. A missing registry entry or icon is an error line;
// what the templates name is covered by the tests that build them, which fail on any such line.
class AssetsTest : public GameTest {
protected:
    void TearDown() override {
        // The base teardown comes first, so that any error it adds to the list is checked too.
        GameTest::TearDown();
        EXPECT_THAT(mErrors, testing::IsEmpty());
    }

    // An animation counts as present only with a duration above zero, so one of no length fails as
    // well.
    static void ExpectAnimations(const SkeletonData& figure, const Names& names) {
        for (const std::string& name : names)
            EXPECT_GT(figure.Duration(name), 0) << figure.name << " lacks " << name;
    }

    // Those that begin with the prefix, within that share of the animation.
    static Names EventsOf(const SkeletonData& figure, const std::string& name, std::string_view prefix = {},
                          float share = 1) {
        // An animation that is not found gives an empty list, which fails the caller's check for
        // an event. The order of the clip is kept, as exact comparisons rely on it. With a share
        // of 0.8, a clip of 2 s yields the events up to and including 1.6 s.
        Names events;
        if (const SkeletonData::Clip* clip = figure.FindAnimation(name))
            for (const Animation::Event& event : clip->animation->events)
                if (event.name.starts_with(prefix) && event.time <= share * clip->animation->duration)
                    events.push_back(event.name);
        return events;
    }

    static void ExpectFighter(const SkeletonData& figure) {
        EXPECT_TRUE(figure.FindBone("muzzle"));
        // The hit has to fall within the first four fifths of the attack.
        EXPECT_THAT(EventsOf(figure, "atk_1", "", 0.8f), Contains("attack"));
    }

    static void ExpectEnemy(const SkeletonData* figure) {
        // Leaves this helper alone, so a loop over figures goes on to the next index.
        ASSERT_TRUE(figure);
        SCOPED_TRACE(figure->name);
        ExpectFighter(*figure);
        ExpectAnimations(*figure, {"come_in_1", "idle_1", "taunt_1", "get_hit_1", "get_hit_2", "die_1", "die_2",
                                   "die_3", "go_out_1"});
    }
};

TEST_F(AssetsTest, EveryHeroHasItsSkinsAnimationsEventsAndIcons) {
    // Without the count, an empty or shortened list would pass the loop below unnoticed.
    ASSERT_EQ(Game().HeroesGroup().GetHeroesData().size(), 15);
    // Every move and every weapon has a picture of its own.
    std::set<const Sprite*> moveIcons;
    // Both sets live outside the loop, so a picture shared by two heroes is found as well as one
    // used twice by the same hero.
    std::set<const Sprite*> weaponIcons;
    for (const HeroData* hero : Game().HeroesGroup().GetHeroesData()) {
        SCOPED_TRACE(hero->GetName());
        const SkeletonData* figure = hero->GetSkeletonData();
        ASSERT_TRUE(figure);
        ExpectFighter(*figure);
        ExpectAnimations(*figure, {"spawn_1", "idle_1", "victory_1", "victory_2", "die_1", "revive_1", "call_1", "idle",
                                   "idle2", "switch1", "switch2"});
        EXPECT_THAT(EventsOf(*figure, "skill_1"), Contains("skill"));
        // The whole filtered list is compared: a third event with this prefix, or the end before
        // the start, would fail.
        for (const char* move : {"skill_1", "skill"})
            EXPECT_EQ(EventsOf(*figure, move, "slowmotion"),
                      (Names{"slowmotion_others_start", "slowmotion_others_end"}));
        // The skins of the ranks are named by the bare number, "1" to "7".
        for (int rank = 1; rank <= 7; ++rank)
            EXPECT_TRUE(figure->FindSkin(std::to_string(rank))) << rank;
        for (const GearData* gear : hero->GetGears()) {
            EXPECT_TRUE(figure->FindSkin(gear->GetSkinPerk()));
            EXPECT_TRUE(gear->GetIcon()) << gear->getId();
        }
        for (const FatalityDefinition* move : hero->GetFatalitys()) {
            // A null icon fails before it can enter the set, and a repeated one fails because
            // insert then reports nothing new.
            const Sprite* icon = move->GetIcon();
            EXPECT_TRUE(icon && moveIcons.insert(icon).second) << "move " << move->id;
        }
        for (const HeroData::InfoWeapon& weapon : hero->ListWeaponsData()) {
            const Sprite* icon = weapon.GetIcon();
            EXPECT_TRUE(icon && weaponIcons.insert(icon).second) << "weapon " << weapon.id;
        }
        EXPECT_TRUE(hero->GetIcon() && hero->GetBG() && hero->GetBorder() && hero->GetActiveBG() &&
                    hero->GetActiveBorder());
    }
}

TEST_F(AssetsTest, EveryEnemyAndTheTombHaveTheirAnimationsAndEvents) {
    AssetsCollection& registry = AssetsCollection::instance();
    for (int index = 0; index < 15; ++index)
        ExpectEnemy(registry.enemyAnimations().GetAsset(index));
    for (int index = 0; index < 10; ++index)
        ExpectEnemy(registry.bossAnimations().GetAsset(index));

    const SkeletonData* worldBoss = registry.worldBossAnimations().GetAsset(0);
    // The world boss needs all that an ordinary enemy has, and the extras below.
    ExpectEnemy(worldBoss);
    ExpectAnimations(*worldBoss, {"semiDie"});
    EXPECT_TRUE(worldBoss->FindBone("reach"));
    // The clip and the event that it must contain share one name.
    for (const char* act : {"skill", "piggy"})
        EXPECT_THAT(EventsOf(*worldBoss, act), Contains(act));

    EXPECT_THAT(EventsOf(*registry.otherAnimations().GetAsset("E99_SkeletonData"), "attackMelee"), Contains("attack"));
    ExpectAnimations(*registry.otherAnimations().GetAsset("E100_SkeletonData"), {"run", "idle", "die_1"});
    // Each way of opening needs both events but may have others, unlike the tomb's lists below,
    // which must match exactly.
    for (const char* opening : {"open", "openStart", "open_x1", "open_x10"})
        EXPECT_THAT(EventsOf(*registry.otherAnimations().GetAsset("item_chest_SkeletonData"), opening),
                    testing::IsSupersetOf({"event_1", "open_action"}));

    const SkeletonData& tomb = *Skeletons::Get("tomb");
    EXPECT_EQ(EventsOf(tomb, "fall"), (Names{"fall_action", "fall_complete"}));
    EXPECT_EQ(EventsOf(tomb, "explode"), Names{"exp_action"});
    EXPECT_TRUE(tomb.FindSkin("grave_1") && tomb.FindSkin("grave_2") && tomb.FindSkin("grave_3"));
}

TEST_F(AssetsTest, EveryFloorHasItsSceneryAndEveryWareItsIcon) {
    for (int floor = 1; floor <= 300; ++floor) {
        MoveToFloor(floor);
        // The tens pick the scenery and the units its variant: 42 needs background_4_2 and
        // foreground_4, and 7 needs background_0_7 and foreground_0.
        const int id = Game().EnemiesGroup().IdBackground();
        EXPECT_TRUE(Sprites::Find(fmt::format("background_{}_{}", id / 10, id % 10))) << floor;
        EXPECT_TRUE(Sprites::Find(fmt::format("foreground_{}", id / 10))) << floor;
    }
    AssetsCollection& registry = AssetsCollection::instance();
    // Both shop tables share one row type, and an item may name several icons, each of which must
    // exist.
    for (const char* table : {"Data/Shop", "Data/ShopNew"})
        for (const ShopItemDefinition& item : ReadTable<ShopItemDefinition>(table))
            for (const int icon : item.idIconShop)
                EXPECT_TRUE(registry.GetIconShopSprite(icon)) << table << " " << item.id;
    // One icon number has to resolve to both a normal and a big picture.
    for (const DailyRewardDefinition& day : ReadTable<DailyRewardDefinition>("Data/DailyReward"))
        EXPECT_TRUE(registry.GetIconDailyReward(day.idIcon) && registry.GetIconBigDailyReward(day.idIcon));
    for (const BoosterDefinition& booster : ReadTable<BoosterDefinition>("Data/Boosters"))
        EXPECT_TRUE(registry.GetIconBoosterSprite(booster.type) && registry.GetBoosterSprite(booster.type));
}

} // namespace
