/*
 * Checks pools that hand out used components again before they copy new ones. One kind is a set of
 * functions over a plain vector, the other an object that keeps its own list of inactive members.
 * Results are compared by address, which tells a reused member from a fresh copy.
 */
#include "support/WorldTest.h"
#include "toolkit/pools/CustomPool.h"

using namespace Engine;
using namespace Utilities;
using namespace Utilities::ComponentExtension;
using testing::ElementsAre;

namespace {

struct Bullet : Component {
    static Bullet& Build(Object& object) { return object.Add<Bullet>(); }

    int damage = 0;
};

using PoolTest = WorldTest;

TEST_F(PoolTest, ObtainReusesAFreeMemberOrGrowsByAFreshActiveOne) {
    std::vector pool{&Scene().Spawn("Text", &Bullet::Build)};
    Object& field = Scene().AddChild("Field");
    field.SetOffset({3, 4, 0});
    pool[0]->damage = 9;

    const Bullet& grown = Obtain(pool, field);
    EXPECT_EQ(grown.Owner().name, "Text_2");
    EXPECT_TRUE(grown.IsActive());
    // The source holds 9 at this point, so the copy does not take over the value set after
    // spawning.
    EXPECT_EQ(grown.damage, 0);

    Free(pool);
    const Bullet& reused = Obtain(pool, field);
    EXPECT_THAT(pool, ElementsAre(&reused, &grown));
    // A reused member comes back moved but still inactive, unlike a grown one; the caller has to
    // switch it on.
    EXPECT_FALSE(reused.IsActive());
    EXPECT_EQ(reused.Position(), field.Position());
    EXPECT_EQ(Find(pool, "Text_2"), &grown);
    EXPECT_THAT(SortByName<Bullet>({pool[1], pool[0]}), ElementsAre(&reused, &grown));
}

TEST_F(PoolTest, ALimitedPoolRecyclesItsOldestMember) {
    std::vector<Bullet*> pool;
    Prepare(pool, World().Templates().Spawn("Bullet", &Bullet::Build), Scene(), 1);
    Bullet& first = Obtain(pool, Scene(), 2);
    first.SetActive(true);
    const Bullet& second = Obtain(pool, Scene(), 2);
    // The pool is at its limit of 2 with both members in use, so the oldest is handed out again
    // and moves to the end of the list.
    EXPECT_EQ(&Obtain(pool, Scene(), 2), &first);
    EXPECT_THAT(pool, ElementsAre(&second, &first));
}

TEST_F(PoolTest, ACustomPoolTakesBackWhatWasSwitchedOffBeforeItGrows) {
    Bullet& prefab = Scene().Spawn("Spark", &Bullet::Build);
    CustomPool<Bullet> pool(prefab, 0, nullptr, true);
    EXPECT_EQ(pool.parent->name, "Pool_Spark");
    EXPECT_EQ(&pool.Spawn({1, 2, 0}, true), &prefab);

    bool reused = true;
    // Switched off directly, without Release; the pool has to find it all the same.
    prefab.SetActive(false);
    EXPECT_EQ(&pool.Spawn(reused), &prefab);
    EXPECT_TRUE(reused);
    Bullet& copy = pool.Spawn(reused);
    EXPECT_TRUE(!reused && copy.IsActive());

    pool.Release(copy);
    // A second release must not list the copy twice, or it could be handed out to two users.
    pool.Release(copy);
    EXPECT_THAT(pool.inactiveList, ElementsAre(&copy));
    pool.ReleaseAll();
    EXPECT_THAT(pool.inactiveList, ElementsAre(&copy, &prefab));
}

TEST_F(PoolTest, AMissingComponentIsLoggedNotFatal) {
    SetActive(nullptr, true);
    EXPECT_FALSE(IsActive(nullptr));
    EXPECT_EQ(mErrors.size(), 2U);
}

} // namespace
