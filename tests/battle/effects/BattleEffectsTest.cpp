/*
 * Plays each visual effect of a battle on its own and compares its position, scale, colour or
 * visibility at chosen moments. An effect is spawned into the scene, configured, shown, and then
 * stepped through a fixed stretch of time. Checks sit just before or just after a turning point,
 * so the durations passed to Run are part of what is being tested. Effects end by going inactive
 * rather than being destroyed, which is why several tests show the same object again.
 */
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/BloodCanvas.h"
#include "battle/effects/HealingEffect.h"
#include "battle/effects/OderLayerZ.h"
#include "battle/effects/PoisionEffect.h"
#include "battle/effects/TextCashWin.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/effects/TextShowCSAdd.h"
#include "battle/effects/props/AnimPlay.h"
#include "battle/effects/props/BodyPart.h"
#include "battle/effects/props/EnemyDeadEffect.h"
#include "battle/effects/props/NpcControl.h"
#include "battle/effects/props/ParticleGold.h"
#include "battle/enemies/EnemyHead.h"
#include "battle/support/BattleTest.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"

using namespace Engine;
using Lumafen::BigNumberAlpha;

namespace {

class BattleEffectsTest : public BattleTest {
protected:
    static Label& LabelOf(const Component& effect) { return *effect.Owner().Find<Label>(true); }
};

TEST_F(BattleEffectsTest, ADamageNumberPopsRisesFadesAndHidesAtThePaceOfItsStyle) {
    // Pairs a style setter with the seconds from showing the number until it has faded completely.
    struct Case {
        void (TextDamEffect::*set)(const BigNumberAlpha&);
        float seconds;
    };
    auto& number = Scene().Spawn("Number", &TextDamEffect::Build);
    // Without the random offset, the final height comes from the rise alone and can be compared
    // exactly.
    number.mRadiusRandomX = number.mRadiusRandomY = 0;
    for (const Case& c : {Case{&TextDamEffect::SetDam, 0.5f},
                          {&TextDamEffect::SetDamCritical, 0.75f},
                          {&TextDamEffect::SetDamPoision, 0.75f}}) {
        (number.*c.set)(BigNumberAlpha(1500));
        // One object serves all three styles, so it goes back to the origin; the height check
        // below is absolute and would otherwise include the previous rise.
        number.SetPosition({});
        number.SetActive(true);
        // The pop peaks after a fifth of the time, which is 0.1 s for the 0.5 s style. At three
        // fifths the number is still opaque, and the last two fifths take it to transparent. The
        // two extra frames absorb rounding in the step count.
        Run(c.seconds / 5);
        EXPECT_EQ(LabelOf(number).text, "-" + BigNumberAlpha(1500).GetKKKString());
        EXPECT_NEAR(number.Owner().Scale().x, 4.0f / 3, 0.1);
        Run(c.seconds * 0.4);
        EXPECT_EQ(LabelOf(number).color.a, 1);
        Run(c.seconds * 0.4 + 2 * FRAME);
        EXPECT_NEAR(LabelOf(number).color.a, 0, 0.001);
        // The rise covers one unit per second and stops with the fade: 0.5 units for the plain
        // style and 0.75 for the others.
        EXPECT_NEAR(number.Position().y, c.seconds, 0.001);
        EXPECT_TRUE(RunUntil([&] { return !number.IsActive(); }, 0.6));
    }
}

TEST_F(BattleEffectsTest, ANumberShownAgainInMidFlightStartsOver) {
    auto& number = Scene().Spawn("Number", &TextDamEffect::Build);
    number.SetActive(true);
    Run(0.4);
    number.SetActive(false);
    number.SetActive(true);
    // The pop begins at half its 4/3 peak, so this value shows that the animation was set back to
    // its start when the number was shown again.
    EXPECT_FLOAT_EQ(number.Owner().Scale().x, 2.0f / 3);
    // Counted from the first showing this would be 0.6 s, past the end of a 0.5 s animation;
    // counted from the second it is still in the opaque part.
    Run(0.2);
    EXPECT_EQ(LabelOf(number).color.a, 1);
}

TEST_F(BattleEffectsTest, DelayedTextsWaitOnRealTime) {
    // With game time stopped, both the delay and the animation can advance only on unscaled time.
    Time::SetScale(0);
    auto& heal = Scene().Spawn("Heal", &HealingEffect::Build);
    auto& poison = Scene().Spawn("Poison", &PoisionEffect::Build);
    auto& stat = Scene().Spawn("Stat", &TextShowCSAdd::Build);
    heal.SetHP(BigNumberAlpha(12), 0.3f);
    poison.SetDam(BigNumberAlpha(12), 0.3f);
    stat.SetInfo("+5%", 0.3f);
    for (const auto& [effect, text] :
         {std::pair<Component*, const char*>{&heal, "+12"}, {&poison, "-12"}, {&stat, "+5%"}}) {
        effect->SetActive(true);
        // The delay is 0.3 s: at 0.25 s the text is still transparent, and at 0.25 + 0.15 = 0.4 s
        // it is opaque.
        Run(0.25);
        EXPECT_EQ(LabelOf(*effect).color.a, 0);
        Run(0.15);
        EXPECT_EQ(LabelOf(*effect).color.a, 1);
        EXPECT_EQ(LabelOf(*effect).text, text);
        Run(1);
        EXPECT_FALSE(effect->IsActive());
    }
}

TEST_F(BattleEffectsTest, DepthFollowsHeightOnShowingOrOnEveryStep) {
    Object& still = Scene().AddChild("Still");
    Object& moving = Scene().AddChild("Moving");
    still.Add<OderLayerZ>();
    moving.Add<OderLayerZUpdate>();
    // Both objects take their first depth at height 0, so the change made below is seen only by
    // whichever one keeps updating.
    Step(2);
    for (Object* object : {&still, &moving})
        object->SetOffset(WithY(object->Offset(), -2));
    Step(2);
    // Depth is 600 plus ten times the height: 600 at height 0, and 600 - 20 = 580 at height -2.
    EXPECT_EQ(still.Position().z, 600);
    EXPECT_EQ(moving.Position().z, 580);
    // Showing the object again is what makes the non-updating variant read its height anew.
    still.SetActive(false);
    still.SetActive(true);
    EXPECT_EQ(still.Position().z, 580);
}

TEST_F(BattleEffectsTest, AHiddenEffectIsKeptForItsPool) {
    const Handle<AutoDestroy> effect = &Scene().AddChild("Effect").Add<AutoDestroy>(0.5f);
    Run(0.4);
    EXPECT_TRUE(effect->IsActive());
    Run(0.2);
    // The handle must still point to a living object: the effect was switched off when its 0.5 s
    // ran out, not destroyed.
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(BattleEffectsTest, TheSplatComesToTheFrontAndTheHeadGoesBehind) {
    Object& hud = Scene().AddChild("Hud");
    auto& overlay = hud.Spawn("Overlay", &BloodCanvas::Build);
    // A second child gives the overlay something to be in front of or behind: index 1 is last of
    // the two siblings and index 0 is first.
    hud.AddChild("Buttons");
    const Skeleton& figure = *overlay.Owner().Find<Skeleton>(true);
    overlay.ShowBlood();
    EXPECT_EQ(overlay.Owner().SiblingIndex(), 1);
    overlay.ShowHead({1, 2}, Sprites::Get("icon_skull"));
    EXPECT_EQ(overlay.Owner().SiblingIndex(), 0);
    EXPECT_EQ(figure.SlotSprite("head"), Sprites::Get("icon_skull"));
}

TEST_F(BattleEffectsTest, AHelmetBouncesToRestAndAPieceFliesBackwards) {
    auto& head = Scene().Spawn("Head", &EnemyHead::Build);
    auto& piece = Scene().AddChild("Piece").Add<BodyPart>();
    piece.delay = 0.5f;
    // The mirrored scale turns the direction of flight round, so flying backwards means towards
    // positive x here.
    piece.Owner().SetScale(WithX(piece.Owner().Scale(), -1));
    head.Play();
    Run(0.4);
    // At 0.4 s the delay of 0.5 s still holds the piece at its origin. At 1.0 s it has flown for
    // 0.5 s and covered about 1.5 units.
    EXPECT_EQ(piece.Position(), Vec3{});
    Run(0.6);
    EXPECT_NEAR(piece.Position().x, 1.5f, 0.2f);
    EXPECT_GT(piece.Position().y, 0);
    const Vec3 rest = head.Position();
    EXPECT_GT(std::abs(rest.x), 1);
    // An unchanged position over another 0.2 s shows that the helmet has really stopped and was
    // not caught at a slow moment.
    Run(0.2);
    EXPECT_EQ(head.Position(), rest);
}

TEST_F(BattleEffectsTest, ABeatenFigureBlinksUnderItsDriftingCash) {
    Object& body = Scene().AddChild("Body");
    auto& figure = body.Add<Skeleton>("goblin");
    body.Add<AnimPlay>(figure, std::vector<std::string>{"die_1", "die_2"});
    body.Add<EnemyDeadEffect>(figure);
    Object& text = Scene().AddChild("Cash");
    auto& cash = text.Add<TextCashWin>(text.Add<Label>());
    EXPECT_THAT(figure.AnimationName(), testing::StartsWith("die_"));
    // The figure switches between hidden and 0.85 opacity every six steps. Sampling three steps
    // into each phase keeps the check away from the switch itself.
    for (const float alpha : {0.0f, 0.85f, 0.0f, 0.85f, 0.0f}) {
        Step(3);
        EXPECT_EQ(figure.color.a, alpha);
        Step(3);
    }
    // The five rounds make 30 steps, by which time the cash text is half faded.
    EXPECT_NEAR(cash.Position().y, 0.75, 0.04);
    EXPECT_NEAR(LabelOf(cash).color.a, 0.5, 0.03);
}

TEST_F(BattleEffectsTest, ABystanderWalksInAndOut) {
    Object& object = Scene().AddChild("Npc");
    // This offset is the place the bystander walks to, so it is set before Init; Spawn then starts
    // him at -8.
    object.SetOffset(WithX(object.Offset(), -1));
    auto& npc = object.Add<NpcControl>(object.Add<Skeleton>("goblin"));
    npc.Init();
    npc.Spawn();
    EXPECT_FLOAT_EQ(npc.Position().x, -8);
    Run(1.1);
    EXPECT_FLOAT_EQ(npc.Position().x, -1);
    npc.Leave();
    EXPECT_TRUE(RunUntil([&] { return !npc.IsActive(); }, 2));
    EXPECT_LT(npc.Position().x, -6);
}

TEST_F(BattleEffectsTest, CoinsGatherAtTheCashIcon) {
    StartEmptyBattle();
    Object& object = Scene().AddChild("Coins");
    // Nothing is emitted until Play, and a lifetime of 9 s outlasts the 6 s run, so all five coins
    // still exist when their distance is measured.
    auto& coins = object.Add<ParticleEmitter>(ParticleSettings{.burst = 5, .playOnEnable = false, .lifetime = 9});
    object.Add<ParticleGold>(coins).Play();
    Run(6);
    ASSERT_EQ(coins.Particles().size(), 5);
    for (const Particle& coin : coins.Particles())
        EXPECT_LT((coins.WorldPositionOf(coin) - FakeHud::CASH_TARGET.XY()).Length(), 1);
}

} // namespace
