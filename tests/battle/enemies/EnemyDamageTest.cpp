/*
 * Checks how damage is worked out, what can refuse it, and what an enemy's death or stagger cleans
 * up. Each test brings an enemy into a quiet battle, strikes it directly and reads back its
 * health, stage, texts, cash or curses. The hit methods return true only when the blow kills, so a
 * false result means that the enemy survived or could not be hurt. A global flag marks scenes that
 * hold the battle, and several tests make sure it is released.
 */
#include "battle/enemies/EnemyTest.h"

using namespace Engine;
using namespace Pellbolt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EnemyDamageTest = EnemyTest;

TEST_F(EnemyDamageTest, EveryFactorCountsOnceForEveryKindOfHit) {
    struct Case {
        int type;
        bool isPig;
        bool isCrit;
        float dealt;
    };
    StartTruce({});
    // A critical blow counts double, a boss takes three times the damage and a pig one and a half
    // times. All together a blow of 10 becomes 10 * 2 * 3 * 1.5 = 90; on an ordinary enemy the
    // boss factor is left out.
    for (const Case& c : {Case{IDs::ENEMY, false, false, 10},
                          {IDs::ENEMY, false, true, 20},
                          {IDs::ENEMY, true, true, 30},
                          {IDs::BOSS_ELITE, false, false, 30},
                          {IDs::BOSS_ELITE, true, true, 90}}) {
        EnemyControl& enemy = Bring(c.type, 2);
        if (c.isPig)
            enemy.TurnPig({}, Big(1), 0.5f);
        // BeHit takes the critical ratio 2 and then the boss factor 3, while the two calls below
        // take the boss factor second and the critical ratio last.
        EXPECT_FALSE(enemy.BeHit(Big(10), nullptr, nullptr, c.isCrit, 2, 3));
        EXPECT_FALSE(enemy.BeFatality(Big(10), 3, true, true, true, {}, c.isCrit, 2));
        EXPECT_FALSE(enemy.BePoision(Big(10), 3, true, true, true, {}, c.isCrit, 2));
        // Three kinds of hit, each dealing the same amount: for a plain blow on an ordinary enemy
        // that is 3 * 10 = 30.
        EXPECT_FLOAT_EQ(HpOf(enemy), enemy.MaxHp().ToFloat() - 3 * c.dealt);
        const std::string shown = "-" + Big(c.dealt).GetKKKString();
        EXPECT_THAT(TextsOn(enemy), ElementsAre(shown, shown, shown));
    }
}

TEST_F(EnemyDamageTest, TheTargetOfAMoveKeepsItsLastHitPointForTheMove) {
    StartTruce({});
    EnemyControl& enemy = Bring(IDs::ENEMY, GOBLIN);
    // From here on a tap does nothing at all, and an ordinary hit of any size stops at one hit
    // point. Only the special move can take the last one.
    enemy.BeTargetFatality();
    EXPECT_FALSE(enemy.BeHitByTap(Big(5)));
    EXPECT_EQ(enemy.Hp(), enemy.MaxHp());
    EXPECT_FALSE(Hit(enemy, 1e6f));
    EXPECT_EQ(HpOf(enemy), 1);
    EXPECT_TRUE(enemy.BeFatality(Big(1), 1, true, true, true, {}, false, 1));
}

TEST_F(EnemyDamageTest, LessThanAHitPointIsDeathWhichPaysOnceAtTheKillersRatio) {
    StartTruce({});
    for (const bool isChest : {false, true}) {
        EnemyControl& enemy = Bring(IDs::ENEMY, GOBLIN, isChest);
        const float cash = Cash();
        // Half a hit point is left, which already counts as dead.
        EXPECT_TRUE(Hit(enemy, HpOf(enemy) - 0.5f));
        // The ratio is set after the deadly blow and still counts, so the cash has not been worked
        // out at that moment. The second kill and the order to leave must neither pay again nor
        // interrupt the dying.
        enemy.SetCashRatio(2);
        Kill(enemy);
        enemy.Leave();
        EXPECT_EQ(enemy.STAGE(), EnemyControl::ANIM_DIE_STAGE);
        EXPECT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 3));
        EXPECT_GT(Cash(), cash);
        EXPECT_NEAR(Cash() - cash, 2 * enemy.CashReward().ToFloat(), 1);
    }
}

TEST_F(EnemyDamageTest, ALeavingEnemyCannotBeKilled) {
    StartTruce({});
    EnemyControl& enemy = *Enemies().front();
    const float cash = Cash();
    enemy.Leave();
    // A leaving enemy drops out of the list at once, and no later blow may turn its departure into
    // a paid death.
    EXPECT_THAT(Enemies(), testing::Not(testing::Contains(&enemy)));
    EXPECT_FALSE(Hit(enemy, 1e6f));
    Kill(enemy);
    Step(5);
    EXPECT_EQ(enemy.STAGE(), EnemyControl::ANIM_LEAVE_STAGE);
    EXPECT_EQ(Cash(), cash);
}

TEST_F(EnemyDamageTest, LessonsSpareEnemies) {
    struct Case {
        int floor;
        int wave;
        void (TutorialsGroup::*advance)(); // from the lesson on special moves
        bool isPlaying;
        bool kills;
    };
    // Without progress, floor 1 wave 1 spares enemies only while a lesson plays, and wave 2 spares
    // them even when none does; wave 2 of floor 2 is unaffected. Getting past the tap lesson frees
    // wave 2 even during a lesson, but later progress does not free wave 1 while one is playing.
    for (const Case& c : {Case{1, 1, nullptr, false, true},
                          {1, 1, nullptr, true, false},
                          {1, 2, nullptr, false, false},
                          {2, 2, nullptr, false, true},
                          {1, 2, &TutorialsGroup::DoneTap, true, true},
                          {1, 2, &TutorialsGroup::DoneAddHero, false, true},
                          {1, 1, &TutorialsGroup::DoneAddHero, true, false}}) {
        SCOPED_TRACE(fmt::format("floor {}, wave {}, playing {}", c.floor, c.wave, c.isPlaying));
        Restart([this] { mSettings->Forget("gH"); });
        mSkipTutorials = false;
        // The progress has to be in place before the battle starts, whereas the playing flag is
        // set once the wave has arrived.
        if (c.advance)
            (Game().TutorialsGroup().*c.advance)();
        StartEmptyBattle(c.floor, c.wave);
        EnemyControl& enemy = AwaitWave();
        GameplayConfig::isPlayingTutorial() = c.isPlaying;
        EXPECT_EQ(Hit(enemy, 1e6f), c.kills);
        // A spared enemy shows no damage number either.
        EXPECT_EQ(TextsOn(enemy).size(), c.kills ? 1 : 0);
    }
}

TEST_F(EnemyDamageTest, TheWorldBossStaggersIntoEachFifthAndGrowsFiercer) {
    struct Case {
        float share;
        bool staggers;
        float atk;
        float interval;
    };
    StartTruce({});
    EnemyControl& boss = Bring(IDs::BOSS_WORLD, 1);
    const float atk = boss.Atk().ToFloat();
    // A stagger comes when health enters a new fifth, and the first hit from full health counts as
    // one. Going from 0.99 to 0.81 stays within the top fifth, while 0.79 crosses 80 percent and
    // 0.59 crosses 60. The second stagger raises the attack by half, and the third cuts the
    // interval to two thirds.
    for (const Case& c : {Case{0.99f, true, 1, 1},
                          {0.81f, false, 1, 1},
                          {0.79f, true, 1.5f, 1},
                          {0.61f, false, 1.5f, 1},
                          {0.59f, true, 1.5f, 2.0f / 3}}) {
        SCOPED_TRACE(c.share);
        // Deals just the difference between the present health and the wanted share, so going from
        // 0.99 to 0.81 costs 18 percent of the maximum.
        Hit(boss, HpOf(boss) - boss.MaxHp().ToFloat() * c.share);
        EXPECT_EQ(boss.STAGE() == EnemyControl::ANIM_WORLD_BOSS_SEMI_DIE, c.staggers);
        EXPECT_EQ(GameplayController::InTimeFalality(), c.staggers);
        // A staggering boss does not count as alive, so this waits for it to recover before its
        // new strength is read.
        ASSERT_TRUE(RunUntil([&] { return boss.IsAlive(); }, 5));
        EXPECT_FALSE(GameplayController::InTimeFalality());
        EXPECT_NEAR(boss.Atk().ToFloat(), atk * c.atk, 0.01);
        EXPECT_FLOAT_EQ(boss.GetAtkSpeed(), boss.Definition().atkSpeed * c.interval);
    }
}

TEST_F(EnemyDamageTest, AStaggerEndsThePigOutlastsNoSlowAndGivesTheButtonsBackAtDeath) {
    StartTruce({});
    EnemyControl& boss = Bring(IDs::BOSS_WORLD, 1);
    boss.TurnPig({}, Big(1), 0.5f);
    boss.BuffSlow({}, {}, 0.5f);
    EXPECT_EQ(boss.Model().AnimationName(), "piggy");
    EXPECT_EQ(boss.GetAtkSpeed(), 7);

    Hit(boss, 10);
    // The slow is taken off after the stagger has already ended the pig. That must restore normal
    // speed without disturbing the stagger animation.
    boss.RemoveBuffSlow();
    EXPECT_EQ(boss.Model().AnimationName(), "semiDie");
    EXPECT_EQ(boss.GetAtkSpeed(), boss.Definition().atkSpeed);
    EXPECT_EQ(boss.Model().timeScale, 1);
    // Death in the middle of a stagger must release the flag, as the normal end of the stagger
    // will not come.
    Kill(boss);
    EXPECT_FALSE(GameplayController::InTimeFalality());
}

TEST_F(EnemyDamageTest, ACurseIsNotStackedAndEndsWithItsBearer) {
    StartTruce({});
    EnemyControl& enemy = Bring(IDs::ENEMY, GOBLIN);
    // These routines never finish by themselves, so if they are found stopped, the enemy's death
    // stopped them.
    const auto forever = [] { return Battle().StartRoutine(Until([] { return false; })); };
    const RoutineHandle pig = forever();
    const RoutineHandle slow = forever();
    int removals = 0;
    enemy.TurnPig(pig, Big(2), 0.5f);
    enemy.TurnPig({}, Big(9), 0.5f);
    enemy.BuffSlow(
        slow, [&removals] { ++removals; }, 0.25f);
    enemy.BuffSlow({}, {}, 0.9f);
    // The first curse of each kind wins: the attack stays at 2 instead of 9, and the speed at 1 -
    // 0.25 = 0.75 instead of 0.1.
    EXPECT_EQ(enemy.Atk(), Big(2));
    EXPECT_EQ(enemy.Model().timeScale, 0.75f);

    Kill(enemy);
    EXPECT_FALSE(pig.IsRunning());
    EXPECT_FALSE(slow.IsRunning());
    // The removal callback runs at death, exactly once, and the ignored second slow adds nothing
    // to it.
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(enemy.Model().timeScale, 1);
}

TEST_F(EnemyDamageTest, AChestComesBackFromThePigAsAChestAndFromThePoolAsItself) {
    StartTruce({});
    EnemyControl& enemy = Bring(IDs::ENEMY, GOBLIN, true);
    enemy.TurnPig({}, Big(1), 0.5f);
    EXPECT_EQ(BodyOf(enemy), "E99_SkeletonData");
    enemy.RemovePig();
    EXPECT_EQ(BodyOf(enemy), "E100_SkeletonData");
    EXPECT_FALSE(enemy.Atk().HasValue());

    enemy.TurnPig({}, Big(1), 0.5f);
    // The enemy dies while it is both pig and chest. Used again as an ordinary enemy, the same
    // object must show neither body and have its own attack back.
    Kill(enemy);
    Run(3);
    Enter(enemy, enemy.Definition());
    EXPECT_EQ(BodyOf(enemy), "goblin");
    EXPECT_EQ(enemy.Atk(), enemy.Definition().GetAtk());
    EXPECT_NEAR(enemy.Position().x, SPOT.x, 0.001);
}

TEST_F(EnemyDamageTest, ABossSpeaksOnItsFloorAndReleasesTheSceneEvenIfCutShort) {
    StartEmptyBattle(5, LastWaveOf(5));
    for (const bool isCutShort : {true, false}) {
        ASSERT_TRUE(RunUntil([] { return !Enemies().empty() && !TextsOn(*Enemies().back()).empty(); }, 10));
        EnemyControl& boss = *Enemies().back();
        EXPECT_THAT(TextsOn(boss), ElementsAre("I'm Gonna Make You an Offer... Death!"));
        EXPECT_TRUE(GameplayController::InTimeFalality());
        // The boss cannot be hurt while it is speaking, however large the blow.
        EXPECT_FALSE(Hit(boss, 1e9f));

        // The interrupted entrance goes first, so the second round also shows that a boss called
        // back afterwards speaks and fights normally.
        if (isCutShort)
            Battle().LeaveBoss();
        else
            Run(1.1);
        EXPECT_EQ(boss.IsAlive(), !isCutShort);
        EXPECT_THAT(TextsOn(boss), IsEmpty());
        EXPECT_FALSE(GameplayController::InTimeFalality());
        // Gives the dismissed boss time to walk off before it is called again.
        Run(3);
        if (isCutShort)
            Battle().CallBoss();
    }
}

} // namespace
