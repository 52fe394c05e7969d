/*
 * Checks that the heroes' attacks and projectiles reach their targets with the right damage. The
 * battle starts under a ceasefire so that the heroes can be prepared, and OpenFire then lets them
 * attack. Two tests also fly projectiles under stopped time and in very long frames.
 */
#include "battle/heroes/HeroTest.h"
#include "battle/heroes/projectiles/HeroBulletBuff.h"
#include "battle/heroes/projectiles/HeroBulletUp.h"
#include "engine/scene/Time.h"

using namespace Engine;
using namespace testing;

class EveryHero : public HeroTest, public WithParamInterface<int> {};
// Range leaves out its upper end, so one is added to include the last hero.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero, Range(1, HERO_COUNT + 1));

TEST_P(EveryHero, HitsItsTargetAndSplashesTheFirstOfTheOthers) {
    StartCeasefire({GetParam()});
    HeroControl& hero = HeroOnField(GetParam());
    const Pellbolt::HeroDefinition& table = Hero(GetParam()).baseData();
    hero.BuffEvasion({}, {}, 1, 0);
    OpenFire();
    ASSERT_TRUE(RunUntil([&] { return hero.Target() && Lost(*hero.Target()) > 0; }, 5));

    // The blow may be critical, so the plain and the doubled damage are both accepted.
    EXPECT_THAT(Lost(*hero.Target()), AnyOf(FloatNear(table.atk, 0.1f), FloatNear(2 * table.atk, 0.1f)));
    float place = 0;
    // The first aoeCount enemies in the list take the splash share and the rest take nothing. With
    // a count of 2, places 0 and 1 are hit and place 2 is not.
    for (const EnemyControl* other : Battle().GetEnemiesForAoe(hero.Target()))
        EXPECT_NEAR(Lost(*other), place++ < table.aoeCount ? table.atk * table.aoePercent / 100 : 0, 0.1f);
}

TEST_F(HeroTest, AnArrowFliesOnWhileTheBattleIsPaused) {
    StartCeasefire({ARCHER});
    HeroControl& archer = HeroOnField(ARCHER);
    archer.BuffEvasion({}, {}, 1, 0);
    OpenFire();
    ASSERT_TRUE(RunUntil([&] { return archer.Owner().Find<HeroBullet>() != nullptr; }, 5));
    // Nothing has landed yet, so damage found after time is stopped must come from the arrow in
    // flight.
    ASSERT_EQ(Lost(*archer.Target()), 0);

    Time::SetScale(0);
    Run(1);
    EXPECT_GT(Lost(*archer.Target()), 0);
}

TEST_F(HeroTest, SlowFramesStepOverNoTarget) {
    int hits = 0;
    auto& shell = HeroProjectile::Spawn<HeroBulletUp>(Scene(), {});
    shell.Init(
        {2, -1, 0}, [&] { ++hits; }, 40);
    shell.Launch({-2, 0}, 90);
    auto& heal = HeroProjectile::Spawn<HeroBulletBuff>(Scene(), {});
    heal.Init(
        {1, 0, 0}, [&] { hits += 10; }, 7);
    heal.Launch({}, 0);

    // A hit by the shell adds 1 and one by the healing bullet adds 10. Only 11 means that each
    // arrived exactly once despite frames of a tenth of a second.
    Step(12, 0.1);
    EXPECT_EQ(hits, 11);
    EXPECT_FALSE(shell.IsActive() || heal.IsActive());
}
