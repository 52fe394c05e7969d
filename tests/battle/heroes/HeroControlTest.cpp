/*
 * Follows a hero through falling, revival, cheering, calling for help and special moves, and
 * checks how levels, gear and castle floors change his numbers. Most tests use a lone knight under
 * a ceasefire and watch his stage and model over time. Many of them start one action in the middle
 * of another, because the stages must hand over without leaving him hidden, stuck or in the wrong
 * place. The last two tests set up battles of their own.
 */
#include "battle/heroes/HeroTest.h"
#include "battle/heroes/HpBar.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

class KnightTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        StartCeasefire({KNIGHT});
    }

    static HeroControl& Knight() { return HeroOnField(KNIGHT); }
    static bool ShowsTomb() { return Knight().Owner().FindNamed("Tomb")->IsActive(); }

    // Returns false if the stage does not come up within the given seconds.
    bool Reaches(int stage, double seconds) {
        return RunUntil([stage] { return Knight().STAGE() == stage; }, seconds);
    }
};

} // namespace

TEST_F(KnightTest, FallsBelowOneHitPointAndRisesAfterTheCountdown) {
    Knight().BuffAtk({}, {}, 1);
    // The knight has 640 hit points, so 0.9 is left; less than one counts as fallen, and the rest
    // is dropped to zero.
    Hurt(KNIGHT, 639.1f);
    EXPECT_TRUE(Knight().IsDie());
    EXPECT_FALSE(Knight().Hp().HasValue());
    // The attack is back at its plain 20, so the buff ended with his fall.
    EXPECT_EQ(Atk(KNIGHT), 20);
    // The countdown lasts 15 seconds, so he is still in his tomb at 14.5.
    Run(14.5);
    EXPECT_TRUE(ShowsTomb());
    EXPECT_FALSE(Knight().Model().IsActive());

    ASSERT_TRUE(Reaches(HeroControl::ANIM_IDLE_STAGE, 2.5));
    EXPECT_EQ(Lost(Knight()), 0);
    EXPECT_FALSE(ShowsTomb());
    EXPECT_TRUE(Knight().Model().IsActive());
}

TEST_F(KnightTest, IsPlacedInHisTombWhileTheCountdownRuns) {
    KnockOut(Knight());
    HeroButton& slot = *Knight().HeroButton();
    const float place = Knight().Position().x;
    slot.LeaveHero();
    // Short enough for him to be still sliding off when he is put back. The unfinished slide must
    // not move or hide him later.
    Run(0.2);
    slot.AddHero(Hero(KNIGHT));
    EXPECT_TRUE(Knight().IsDie() && ShowsTomb());

    // The slide of his leaving is over.
    Run(1);
    EXPECT_TRUE(Knight().IsActive());
    EXPECT_FLOAT_EQ(Knight().Position().x, place);
}

TEST_F(KnightTest, StaysVisibleWhenARevivalIsInterrupted) {
    KnockOut(Knight());
    Run(2);
    Knight().RetrieveNow();
    Run(0.4);
    // The second call lands in the middle of the first revival, while the model may still be in
    // transition.
    Knight().RetrieveNow();
    EXPECT_TRUE(Knight().Model().IsActive());

    Run(2);
    KnockOut(Knight());
    Run(2);
    Knight().RetrieveNow();
    // Cheering right after the revival begins cuts it short as well, and must not leave him
    // hidden.
    Knight().Victory();
    EXPECT_TRUE(Knight().Model().IsActive());
}

TEST_F(KnightTest, CallsForHelpFromHisTombAndGoesBackToIt) {
    KnockOut(Knight());
    Run(2);
    Knight().ShowTutorialAddHero();
    // The cheer must not replace the call for help that is already playing.
    Knight().Victory();
    EXPECT_EQ(Knight().Model().AnimationName(), "call_1");
    // The call does not revive him: he goes back to being knocked out, and only the rest of the
    // countdown brings him to his feet.
    ASSERT_TRUE(Reaches(HeroControl::ANIM_KNOCK_OUT_STAGE, 3));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Reaches(HeroControl::ANIM_IDLE_STAGE, 16));
}

TEST_F(KnightTest, CheersOnceHisBreathOfIdleIsOver) {
    ASSERT_TRUE(Reaches(HeroControl::ANIM_IDLE_STAGE, 3));
    const TrackEntry& idle = *Knight().Model().Current();
    ASSERT_TRUE(idle.IsLooping());
    Knight().Victory();
    // The very same track entry is still playing, so the cheer was put off rather than started at
    // once. It follows when the current idle loop ends.
    EXPECT_EQ(Knight().Model().Current(), &idle);
    const auto cheers = [] { return Knight().Model().AnimationName().starts_with("victory"); };
    EXPECT_TRUE(RunUntil(cheers, idle.Duration() + 0.1));
}

TEST_F(KnightTest, FinishesHisMoveBeforeCallingForHelp) {
    Knight().BtnSkill_Pressed();
    Knight().ShowTutorialAddHero();
    EXPECT_TRUE(Knight().IsFatality());
    ASSERT_TRUE(Reaches(HeroControl::ANIM_TUTORIAL_STAGE, 3));
    // The move must release the global flag before the call for help begins.
    EXPECT_FALSE(GameplayController::InTimeFalality());
    EXPECT_TRUE(Reaches(HeroControl::ANIM_IDLE_STAGE, 3));
}

TEST_F(KnightTest, AttacksAtThePaceOfHisInterval) {
    Knight().BuffEvasion({}, {}, 1, 0);
    Knight().BuffSpeed({}, {}, 3, 0);
    int blows = 0;
    // Counts the attack events of the animation, so the pace is measured whatever damage is dealt.
    Knight().Model().onEvent.Add([&](const std::string& event) { blows += event == "attack"; });
    OpenFire();
    Run(10);
    // That is about one blow every 0.26 seconds; the margin covers the start and the odd delay.
    EXPECT_NEAR(blows, 38, 5);
}

TEST_F(KnightTest, KeepsHisDamageThroughALevelAndHealsAtAVictory) {
    Hurt(KNIGHT, 100);
    Hero(KNIGHT).LevelUp();
    EXPECT_FLOAT_EQ(Knight().MaxHp().ToFloat(), 672);
    // The maximum grows from 640 to 672 and the wound stays at 100, so health rises from 540 to
    // 572.
    EXPECT_NEAR(Lost(Knight()), 100, 0.01f);
    Knight().Victory();
    // A victory heals a twentieth of the maximum: 672 * 0.05 = 33.6.
    EXPECT_NEAR(Lost(Knight()), 100 - 33.6f, 0.01f);
    Knight().SetStage(HeroControl::ANIM_IDLE_STAGE);
    // The cheer refuses to be replaced by idling.
    EXPECT_EQ(Knight().STAGE(), HeroControl::ANIM_VICTORY_STAGE);
}

TEST_F(KnightTest, ShowsHisHealthOnTheBar) {
    Hurt(KNIGHT, 160);
    Run(0.1);
    // With 160 of 640 lost, 480 are left, which fills three quarters of the bar.
    EXPECT_FLOAT_EQ(Knight().Owner().FindNamed("Fill")->Get<WorldSprite>()->size->x, HpBar::WIDTH * 0.75f);
}

TEST_F(KnightTest, GainsAttackFromABuiltCastleFloor) {
    for (FloorData* floor : Game().CastleGroup().ListFloor()) {
        if (floor->baseData().nameEffect != "UNIT ATTACK")
            continue;
        // Read afresh for each floor, because every bonus multiplies an attack that earlier floors
        // have already raised.
        const float before = Atk(KNIGHT);
        floor->OnActive();
        EXPECT_FLOAT_EQ(Atk(KNIGHT), before * static_cast<float>(100 + floor->baseData().value[0]) / 100);
    }
    // Fails if no floor matched, in which case the loop would have checked nothing.
    EXPECT_GT(Atk(KNIGHT), 20);
}

TEST_F(HeroTest, GearChangesStatsButFellsNobody) {
    InstallGear(R"({"id": 1, "value": 5.9}, {"id": 2, "value": 50}, {"id": 3, "value": 100}, {"id": 4, "value": 30},
                   {"id": 9, "value": 25}, {"id": 10, "value": 10}, {"id": 13, "value": 20}, {"id": 15, "value": 101},
                   {"id": 99, "value": 1})");
    StartCeasefire({KNIGHT});
    HeroControl& knight = HeroOnField(KNIGHT);
    ASSERT_TRUE(Hero(KNIGHT).UseGear(SPARE_GEAR));
    EXPECT_EQ(knight.Crit(), 15);
    // The gear adds 50 percent to an attack of 20, and below it 100 percent to 640 hit points.
    EXPECT_FLOAT_EQ(Atk(KNIGHT), 30);
    EXPECT_FLOAT_EQ(knight.Hp().ToFloat(), 1280);
    EXPECT_FLOAT_EQ(knight.CritRatio(), 2.3f);
    EXPECT_FLOAT_EQ(knight.GetAtkSpeed(), 0.8f);
    const float cash = Cash();
    // The chance is set above 100, so the cash comes for certain.
    EXPECT_TRUE(knight.CashOnAtk());
    EXPECT_GT(Cash(), cash);
    Hurt(KNIGHT, 1000);
    Run(5);
    // A tenth of the 1280 hit points is healed in these five seconds, leaving 872 lost.
    EXPECT_FLOAT_EQ(Lost(knight), 1000 - 128);

    // His maximum drops back to 640 while 872 are lost. Keeping the whole wound would fell him, so
    // he must be left with some health.
    Hero(KNIGHT).UseGear(KNIGHT);
    EXPECT_TRUE(knight.IsAlive());
    Hero(KNIGHT).UseGear(SPARE_GEAR);
    KnockOut(knight);
    // The gear takes a fifth off the usual 15 seconds.
    EXPECT_FLOAT_EQ(Hero(KNIGHT).CurrentRetrieveTime(), 12);
}

TEST_F(HeroTest, AgainstTheWorldBossMovesAreCastUnaskedAndOneAtATime) {
    StartBattle({KNIGHT, ARCHER});
    AwaitWave();
    EnterWorldBoss();
    for (HeroControl* hero : Battle().GetHeroes())
        hero->BuffEvasion({}, {}, 1, 0);
    // This has to stay false for the full six seconds: the two heroes may not be in a move at the
    // same time.
    EXPECT_FALSE(RunUntil([] { return HeroOnField(KNIGHT).IsFatality() && HeroOnField(ARCHER).IsFatality(); }, 6));
    // Nothing here presses a skill button, so running cooldowns show that both cast by themselves,
    // one after the other.
    EXPECT_GT(Hero(KNIGHT).CurrentCooldownSkillTime(), 0);
    EXPECT_GT(Hero(ARCHER).CurrentCooldownSkillTime(), 0);
}
