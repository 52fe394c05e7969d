/*
 * Casts heroes' skills in a running battle and measures what they do to enemies, to the team and
 * to the cash. HeroTest's StartCeasefire fields the team before a wave of at least four enemies,
 * Cast sets off a move and runs it to its end, and Lost, Atk and Hurt turn hit points into numbers
 * to compare. One parameterised suite checks damage against a table, another puts each hero id
 * through an interrupted move, and the single tests time buffs, heals and arrows.
 */
#include "battle/heroes/HeroTest.h"
#include "battle/heroes/moves/attacking/HeroSkill_3.h"
#include "battle/heroes/projectiles/HeroBullet.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;
using namespace testing;

namespace {

// Damage in multiples of the hero's attack.
struct Harm {
    int hero;
    // What the target loses in all, not on top of the splash: hero 7 takes 7 attacks from it and
    // 2.1 from each of the others.
    float target;
    float others;
    bool outlastsMove = false; // so the hero may have turned to another target by then
};

// GoogleTest finds this by its name and argument type, and uses it to describe the parameter when
// a test fails.
void PrintTo(const Harm& harm, std::ostream* out) {
    *out << "hero " << harm.hero << ": " << harm.target << " to the target, " << harm.others << " to the others"
         << (harm.outlastsMove ? ", outlasting the move" : "");
}

class HarmOfMove : public HeroTest, public WithParamInterface<Harm> {};
// Hero 3 has no row, because the archer's arrows spread over several enemies and have tests of
// their own below. The lambda names each test after its hero id.
INSTANTIATE_TEST_SUITE_P(Heroes, HarmOfMove,
                         Values(Harm{1, 0, 0}, Harm{2, 5, 0}, Harm{4, 0, 0}, Harm{5, 0, 0}, Harm{6, 0, 0},
                                Harm{7, 7, 2.1f}, Harm{8, 0, 0}, Harm{9, 2.5f, 1.5f}, Harm{10, 4, 2.8f, true},
                                Harm{11, 4, 0}, Harm{12, 0, 0}, Harm{13, 4, 3, true}, Harm{14, 0, 0}, Harm{15, 0, 0}),
                         [](const auto& each) { return std::to_string(each.param.hero); });

class EveryMove : public HeroTest, public WithParamInterface<int> {
protected:
    // A finished or abandoned move must leave normal speed, no move in progress, the camera at its
    // resting height and the hero's model back at its origin. GetParam is static in GoogleTest, so
    // a static helper can call it.
    static void ExpectBattleAsBefore() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(GameplayController::InTimeFalality());
        EXPECT_FLOAT_EQ(Battle().Camera().halfHeight, Camera::REST_HALF_HEIGHT);
        EXPECT_LT(HeroOnField(GetParam()).Model().Owner().LocalPosition().Length(), 0.01f);
    }
};
// Range leaves out its end, hence the + 1 to reach the last hero.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryMove, Range(1, HERO_COUNT + 1));

} // namespace

TEST_P(HarmOfMove, IsAsTheTableSays) {
    const Harm harm = GetParam();
    StartCeasefire({harm.hero});
    const float atk = Atk(harm.hero);
    const EnemyControl& target = Cast(harm.hero);
    // Cast returns when the move ends, so this gives harm that lands later the time to arrive.
    Run(3);
    float beyondSplash = 0;
    for (const EnemyControl* enemy : Enemies()) {
        // Every enemy must have lost at least the splash. What is left over is zero for all but
        // the one that took the main blow, so the sum finds that blow without knowing who took it.
        // For hero 7 the extras are 7 - 2.1 = 4.9 once and 0 for the rest.
        const float extra = Lost(*enemy) / atk - harm.others;
        EXPECT_GT(extra, -0.01f);
        beyondSplash += extra;
    }
    EXPECT_NEAR(beyondSplash, harm.target - harm.others, 0.01f);
    // When the target may have changed, only the sum above is checked, not who took the main blow.
    if (!harm.outlastsMove) {
        EXPECT_NEAR(Lost(target) / atk, harm.target, 0.01f);
    }
}

TEST_P(EveryMove, RunsToItsEndWhenTheEnemiesAreGone) {
    StartCeasefire({GetParam()});
    HeroControl& hero = HeroOnField(GetParam());
    hero.BtnSkill_Pressed();
    // No step has run since the press, so the cooldown must still be at its full length.
    EXPECT_EQ(Hero(GetParam()).CurrentCooldownSkillTime(), hero.Fatality().cooldown);
    EXPECT_TRUE(GameplayController::InTimeFalality());
    // A hero in the middle of a move can't be hurt.
    EXPECT_EQ(Hurt(GetParam(), 50), 0);
    for (EnemyControl* enemy : Enemies())
        Kill(*enemy);

    // With its enemies dead from the start, the move has to end without anyone to strike. A move
    // that waits for a target would run into the limit of 3 seconds.
    ASSERT_TRUE(RunUntil([&] { return !hero.IsFatality(); }, 3));
    Run(0.3);
    ExpectBattleAsBefore();
}

TEST_P(EveryMove, LeavesNothingBehindWhenTheHeroLeavesHalfway) {
    StartCeasefire({GetParam()});
    HeroControl& hero = HeroOnField(GetParam());
    hero.BtnSkill_Pressed();
    // Taken now, while the hero is still on the field, because the target is needed after the hero
    // has left.
    EnemyControl& target = *hero.Target();
    Run(0.4);
    // Slowed time shows that the move is still under way. Without this the hero might leave after
    // the end, and the test would prove nothing.
    ASSERT_LT(Time::Scale(), 1);

    hero.HeroButton()->LeaveHero();
    Run(1);
    ExpectBattleAsBefore();
    OpenFire();
    // The enemy that was under attack must be open to ordinary hits again, not stay locked by the
    // abandoned move.
    EXPECT_TRUE(target.BeHit(target.MaxHp() * 2, nullptr, nullptr, false, 1, 1));
}

TEST_F(HeroTest, LeavingInMidMoveLiftsNoPause) {
    StartCeasefire({KNIGHT});
    HeroOnField(KNIGHT).BtnSkill_Pressed();
    Run(0.4);
    // The pause comes on top of the slow motion of the move. A hero who leaves must not set the
    // scale back to 1 here.
    Time::SetScale(0);
    HeroOnField(KNIGHT).Leave();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(HeroTest, AllThreeArrowsGoToTheLastEnemy) {
    StartCeasefire({ARCHER});
    // Run lets the dead enemy drop out of Enemies() before the size is looked at again.
    while (Enemies().size() > 1) {
        Kill(*Enemies().front());
        Run(2);
    }
    const EnemyControl& last = Cast(ARCHER);
    Run(1);
    // Three arrows at 1.5 attacks each make 4.5, with no splash since no one else is near.
    EXPECT_NEAR(Lost(last), 4.5f * Atk(ARCHER), 0.1f);
}

TEST_F(HeroTest, ArrowsTakeTheEnemiesInTurnAndEachSplashes) {
    StartCeasefire({ARCHER});
    const EnemyControl& target = Cast(ARCHER);
    Run(1);
    std::vector<float> arrows;
    // Enemies other than the target are expected to lose 0.45 to each of the three arrows, 1.35 in
    // all. One that also takes an arrow loses 2.85, and 1.5 is left after the subtraction; one
    // that takes none is left with 0.
    for (const EnemyControl* enemy : Enemies())
        arrows.push_back(Lost(*enemy) / Atk(ARCHER) - (enemy == &target ? 0 : 3 * 0.45f));
    EXPECT_THAT(arrows, Contains(FloatNear(1.5f, 0.01f)).Times(3));
    // The rest must come to 0, so no enemy may take two arrows.
    EXPECT_THAT(arrows, Contains(FloatNear(0, 0.01f)).Times(arrows.size() - 3));
}

TEST_F(HeroTest, ArrowsSetOffTogetherAlongTheBow) {
    StartCeasefire({ARCHER});
    auto& move = *HeroOnField(ARCHER).Owner().Find<HeroSkill_3>();
    // Called directly and without a step afterwards, so the arrows are looked at as they set off,
    // before they can turn.
    move.Skill();
    const auto arrows = move.Owner().FindAll<HeroBullet>();
    ASSERT_EQ(arrows.size(), 3);
    for (const HeroBullet* arrow : arrows)
        EXPECT_FLOAT_EQ(arrow->Owner().WorldRotation(), arrows[0]->Owner().WorldRotation());
}

TEST_F(HeroTest, ThePigAndTheChillWearOff) {
    StartCeasefire({WITCH, FROST_MAGE});
    const EnemyControl& pig = Cast(WITCH);
    Cast(FROST_MAGE);
    EXPECT_TRUE(pig.InPig());
    EXPECT_EQ(pig.Atk().ToFloat(), 1);
    // A pig takes 1.6 times the damage. The mage deals 2.5 attacks to her target and 1.5 to
    // others, so the pig loses 4 or 2.4 attacks, depending on whom she aimed at.
    EXPECT_NEAR(Lost(pig) / 1.6f / Atk(FROST_MAGE), HeroOnField(FROST_MAGE).Target() == &pig ? 2.5f : 1.5f, 0.01f);
    Run(4.5);
    for (const EnemyControl* enemy : Enemies())
        EXPECT_EQ(enemy->Model().timeScale, 0.5f);

    // Six seconds after the casts the chill must be over and the pig not yet; at seven and a half
    // the pig must be over too.
    Run(1.5);
    EXPECT_TRUE(std::ranges::none_of(Enemies(), &EnemyControl::InBuffSlow));
    EXPECT_TRUE(pig.InPig());
    Run(1.5);
    EXPECT_FALSE(pig.InPig());
}

TEST_F(HeroTest, TheRiffAndTheBannerAddUpAndWearOff) {
    StartCeasefire({BARD, LION, KNIGHT});
    const float bard = Atk(BARD);
    const float knight = Atk(KNIGHT);
    Cast(BARD);
    Cast(LION);
    EXPECT_FLOAT_EQ(HeroOnField(KNIGHT).GetAtkSpeed(), 1 / 1.4f);
    EXPECT_FLOAT_EQ(Atk(KNIGHT), knight * 1.4f);
    // The bonuses add up to 1 + 0.4 + 0.5 = 1.9. Multiplied, they would give 1.4 * 1.5 = 2.1.
    EXPECT_FLOAT_EQ(Atk(BARD), bard * 1.9f);

    // The knight is not fighting when the riff ends.
    Run(6.5);
    HeroOnField(KNIGHT).ShowTutorialAddHero();
    ASSERT_TRUE(RunUntil([] { return HeroOnField(KNIGHT).IsAlive(); }, 3));
    Run(4);
    EXPECT_FLOAT_EQ(HeroOnField(KNIGHT).GetAtkSpeed(), 1);
    EXPECT_FLOAT_EQ(Atk(KNIGHT), knight);
    EXPECT_FLOAT_EQ(Atk(BARD), bard);
}

TEST_F(HeroTest, TheWardAndTheFoxfireSpareTheirShares) {
    StartCeasefire({TORTOISE, FOX, KNIGHT});
    Cast(TORTOISE);
    Cast(FOX);
    // The ward leaves 30 of 100. A critical hit costs twice as much, and the ward takes the same
    // share of it, which leaves 60.
    EXPECT_NEAR(Hurt(KNIGHT, 100), 30, 0.01f);
    EXPECT_NEAR(Hurt(KNIGHT, 100, true), 60, 0.01f);
    EXPECT_EQ(Hurt(FOX, 100), 0);
    EXPECT_EQ(HeroOnField(FOX).CritRatio(), 3);
    Run(10);
    EXPECT_NEAR(Hurt(KNIGHT, 100), 100, 0.01f);
    EXPECT_NEAR(Hurt(FOX, 100), 100, 0.01f);
}

TEST_F(HeroTest, HealsReachWhomTheyShould) {
    StartCeasefire({CHEF, PRIESTESS, BARBARIAN, ARCHER, KNIGHT});
    // The knight has the fewest points of all once he is down, so this also checks that heals pass
    // over the fallen.
    KnockOut(HeroOnField(KNIGHT));
    Hurt(ARCHER, 300);     // 160 of 460 left
    Hurt(PRIESTESS, 1100); // 250 of 1350
    Hurt(BARBARIAN, 400);
    Cast(CHEF);
    Run(1);
    // The chef picks by points left, not by share: the archer has 160 and the priestess 250,
    // although hers is the smaller part of her maximum. She must therefore get nothing.
    EXPECT_NEAR(Lost(HeroOnField(ARCHER)), 300 - 7 * Atk(CHEF), 0.1f);
    EXPECT_NEAR(Lost(HeroOnField(PRIESTESS)), 1100, 0.1f);

    Cast(BARBARIAN);
    // The barbarian gets back 40 percent of his 760 points, 304, so 96 are still lost.
    EXPECT_NEAR(Lost(HeroOnField(BARBARIAN)), 400 - 0.4f * 760, 0.1f);

    Cast(PRIESTESS);
    Run(1);
    EXPECT_NEAR(Lost(HeroOnField(PRIESTESS)), 1100 - 4 * Atk(PRIESTESS), 0.1f);
    // These two had less to regain than the heal gives, so it must stop at full health.
    EXPECT_EQ(Lost(HeroOnField(ARCHER)), 0);
    EXPECT_EQ(Lost(HeroOnField(BARBARIAN)), 0);
    EXPECT_FALSE(HeroOnField(KNIGHT).Hp().HasValue());
}

TEST_F(HeroTest, ABossIsPlunderedForThreeTimesAsMuch) {
    // The boss comes in the last wave of floor 10. LastWaveOf moves the game to that floor while
    // the list is being built, before the first Restart.
    for (const auto& [wave, cash] : {std::pair{1, 150}, {LastWaveOf(10), 450}}) {
        Restart();
        StartBattle({PIRATE}, 10, wave);
        AwaitWave();
        const float before = Cash();
        Cast(PIRATE);
        EXPECT_EQ(Cash() - before, cash);
    }
}
