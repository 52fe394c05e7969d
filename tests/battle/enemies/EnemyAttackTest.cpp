/*
 * Checks when enemies strike, whom they hit and for how much, and which conditions hold them back.
 * Most tests start a truce, so that the enemy brought in is the only one acting, and then wait
 * until a hero's health drops. Blows are recognised by a hero having less than full health, so
 * heroes are healed before a new blow is awaited. Shots, pigs, chests, lessons and the world boss
 * each get a test of their own.
 */
#include "battle/enemies/EnemyTest.h"
#include "battle/enemies/attacks/EnemyBullet.h"
#include "engine/scene/Time.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

class EnemyAttackTest : public EnemyTest {
protected:
    static EnemyBullet* BulletOf(const EnemyControl& enemy) { return enemy.Owner().Find<EnemyBullet>(); }

    // Counts heroes below their maximum health. A fallen hero who is still listed counts as hurt
    // too, and an old wound keeps counting until it is healed.
    static int CountHurt() {
        const auto isHurt = [](const HeroControl* hero) { return hero->MaxHp().GreaterThan(hero->Hp()); };
        return static_cast<int>(std::ranges::count_if(Battle().GetHeroes(), isHurt));
    }
};

TEST_F(EnemyAttackTest, EveryEnemyAndBossDealsItsAttackOnceAnIntervalAndThenMakesNoObjects) {
    StartTruce();
    HeroControl& hero = HeroOnField(KNIGHT);
    for (const auto& [type, count] : {std::pair{IDs::ENEMY, 15}, {IDs::BOSS_ELITE, 10}, {IDs::BOSS_WORLD, 1}})
        for (int id = 1; id <= count; ++id) {
            EnemyControl& enemy = Bring(type, id);
            SCOPED_TRACE(enemy.Definition().name);
            EXPECT_EQ(enemy.IsBoss(), type != IDs::ENEMY);
            const auto awaitBlow = [&] {
                // Back to full health first, or the wound from the previous blow would end the
                // wait at once.
                hero.AddHp(1);
                EXPECT_TRUE(RunUntil([] { return CountHurt() == 1; }, 6));
                EXPECT_NEAR(hero.MaxHp().ToFloat() - HpOf(hero), enemy.Atk().ToFloat(), 0.01);
                return Time::Now();
            };
            const double first = awaitBlow();
            // Taken after the first blow, so objects made for that one are allowed; the second
            // blow must manage with the same number.
            const std::size_t parts = enemy.Owner().FindAll<Component>(true).size();
            EXPECT_NEAR(awaitBlow() - first, enemy.Definition().atkSpeed, 0.1);
            EXPECT_EQ(enemy.Owner().FindAll<Component>(true).size(), parts);
            enemy.Leave();
            // The next enemy comes only once this one is gone, so no late blow of its can be
            // mistaken for the next one's.
            EXPECT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 3));
        }
}

TEST_F(EnemyAttackTest, AShotHomesInEvenWhilePausedAndAfterItsShooterHasFallen) {
    StartTruce();
    EnemyControl& slinger = Bring(IDs::ENEMY, SLINGER);
    // Starting farther away leaves the shot in flight long enough to kill the shooter before it
    // lands.
    slinger.SetPosition({4, 3, 630});
    ASSERT_TRUE(RunUntil([&] { return BulletOf(slinger) != nullptr; }, 5));
    const EnemyBullet& bullet = *BulletOf(slinger);
    // The shot is already under way, so neither the shooter's death nor the stopped time may keep
    // it from landing.
    Kill(slinger);
    Time::SetScale(0);
    EXPECT_EQ(CountHurt(), 0);

    ASSERT_TRUE(RunUntil([] { return CountHurt() == 1; }, 2));
    EXPECT_FALSE(bullet.IsActive());
    // The shot aims at a point 0.4 to the left of the knight's position and 1.5 above it, and
    // counts as arrived within 1.1 of that.
    EXPECT_LT((bullet.Position().XY() - HeroOnField(KNIGHT).Position().XY() - Vec2{-0.4f, 1.5f}).Length(), 1.1f);
}

TEST_F(EnemyAttackTest, AShotThatFliesPastStillHitsOnce) {
    int hits = 0;
    auto& bullet = Scene().AddChild("Bullet").Add<EnemyBullet>();
    bullet.Owner().SetRotation(180);
    bullet.Init(
        {-1, 5, 0}, [&hits] { ++hits; }, 100);
    // Further steps follow the hit, so a shot that reported on every step would be counted more
    // than once.
    Step(3);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(bullet.IsActive());
}

TEST_F(EnemyAttackTest, APigBitesWithThePigsAttackAndDoesNotShoot) {
    StartTruce();
    EnemyControl& slinger = Bring(IDs::ENEMY, SLINGER);
    // The pig's attack is the second argument, so its bite costs the knight exactly 2.
    slinger.TurnPig({}, Big(2), 0.5f);
    // The wait ends at a bite or at a bullet, whichever comes first. A bullet would still be in
    // the air with no health lost, and the check below would fail.
    ASSERT_TRUE(RunUntil([&] { return CountHurt() == 1 || BulletOf(slinger); }, 5));
    EXPECT_FLOAT_EQ(HeroOnField(KNIGHT).MaxHp().ToFloat() - HpOf(HeroOnField(KNIGHT)), 2);
}

TEST_F(EnemyAttackTest, NobodyAttacksDuringALessonAndAChestNeverDoes) {
    StartTruce();
    Bring(IDs::ENEMY, GOBLIN, true);
    // A chest has no attack value, so a blow from it might leave health untouched. The test
    // therefore looks for a text on the knight instead of a wound.
    EXPECT_FALSE(RunUntil([] { return HeroOnField(KNIGHT).Owner().Find<Label>() != nullptr; }, 6));
    GameplayConfig::isPlayingTutorial() = true;
    Bring(IDs::ENEMY, GOBLIN);
    Run(6);
    EXPECT_EQ(CountHurt(), 0);
    // The flag is global and has to be cleared by hand. Once it is, the waiting goblin strikes
    // within two seconds.
    GameplayConfig::isPlayingTutorial() = false;
    Run(2);
    EXPECT_EQ(CountHurt(), 1);
}

TEST_F(EnemyAttackTest, AChestWindsUpAsItsEnemyWouldButAPigDoesNot) {
    StartTruce();
    for (const auto& [isChest, isPig] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(isChest ? "chest" : isPig ? "pig" : "goblin");
        EnemyControl& goblin = Bring(IDs::ENEMY, GOBLIN, isChest);
        if (isPig)
            goblin.TurnPig({}, Big(0), 0.5f);
        const Object& swipe = *goblin.Owner().FindNamed("foe_swipe");
        // The swipe becomes visible during the wind-up, which a chest goes through as well
        // although no blow follows.
        EXPECT_EQ(RunUntil([&] { return swipe.IsActive(); }, 6), !isPig);
        goblin.Leave();
        EXPECT_TRUE(RunUntil([&] { return !goblin.IsActive(); }, 3));
    }
}

TEST_F(EnemyAttackTest, TheWorldBossHitsThreeLivingHeroesAtMost) {
    StartTruce({1, 2, 3, 4, 5});
    for (HeroControl* hero : Battle().GetHeroes())
        hero->AddHp(1);
    Bring(IDs::BOSS_WORLD, 1);
    ASSERT_TRUE(RunUntil([] { return CountHurt() > 0; }, 5));
    EXPECT_EQ(CountHurt(), 3);

    // The three knocked out here go on counting as hurt. With heroes 4 and 5 healed the count
    // stands at 3, and a blow that reaches just the two still living brings it to 5.
    for (int id : {1, 2, 3})
        KnockOut(HeroOnField(id));
    for (int id : {4, 5})
        HeroOnField(id).AddHp(1);
    ASSERT_TRUE(RunUntil([] { return CountHurt() > 3; }, 5));
    EXPECT_EQ(CountHurt(), 5);
}

TEST_F(EnemyAttackTest, TheWorldBossDragsItsVictimOffAndAReserveStepsIn) {
    // The archer is unlocked but not in the team, which makes him the reserve who can take the
    // empty place.
    Hero(ARCHER).Unlock();
    StartBattle({KNIGHT}, 1);
    AwaitWave();
    EnemyControl& boss = EnterWorldBoss();
    HoldHeroes();
    HeroControl& knight = HeroOnField(KNIGHT);
    const auto isCasting = [&] {
        // Runs at every poll, so ordinary blows cannot fell the knight before the boss gets to its
        // skill.
        knight.AddHp(1);
        return boss.STAGE() == EnemyControl::ANIM_SKILL_STAGE;
    };
    ASSERT_TRUE(RunUntil(isCasting, boss.Definition().skillDuration + 4));
    // The boss's reaching bone is pinned to this point on the victim during the cast and has to
    // let go of it afterwards.
    const Vec2 claw = knight.Position().XY() + Vec2{-0.5f, 1.8f};
    EXPECT_LT((boss.Model().BonePosition("reach").XY() - claw).Length(), 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !isCasting(); }, 5));
    EXPECT_THAT(Battle().GetHeroes(), testing::ElementsAre(&HeroOnField(ARCHER)));
    EXPECT_GT((boss.Model().BonePosition("reach").XY() - claw).Length(), 0.1f);
}

} // namespace
