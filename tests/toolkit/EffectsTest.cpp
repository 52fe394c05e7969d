/*
 * Plays the toolkit's effects on small made-up objects and checks their state at chosen moments.
 * The fixture supplies a skeleton with two short animations, a particle emitter, and mFinish,
 * which counts completed effects in mFinished. Each test starts an effect, advances simulated time
 * to a point before or after its expected end, and looks at the object and the count. The count
 * also shows that an effect reports its end once, not several times.
 */
#include "WidgetTest.h"
#include "engine/scene/Time.h"
#include "toolkit/effects/CFX_AnimationController.h"
#include "toolkit/effects/CFX_ParticleController.h"
#include "toolkit/effects/SimpleLeanFX.h"
#include "toolkit/effects/SpineWhiteColor.h"
#include "toolkit/extensions/SkeletonExtensions.h"

using namespace Engine;
using namespace Utilities;

namespace {

class EffectsTest : public WidgetTest {
protected:
    EffectsTest() {
        mFigure.bones.resize(1);
        mFigure.skins.push_back({"default", {{}}});
        mFigure.AddAnimation("idle", mIdle);
        mFigure.AddAnimation("burst", mBurst);
    }

    Object& AddSparks() {
        Object& sparks = Scene().AddChild("Sparks");
        sparks.Add<ParticleEmitter>(ParticleSettings{.burst = 3, .duration = 0.5f, .lifetime = 2});
        return sparks;
    }

    const Animation mIdle{"idle", 1};
    const Animation mBurst{"burst", 0.5f, {{0.2f, "hit"}}};
    SkeletonData mFigure;
    int mFinished = 0;
    const Action mFinish = [this] { ++mFinished; };
};

TEST_F(EffectsTest, ABubbleWobblesToScaleOneWhileTheGameStands) {
    Time::SetScale(0);
    Object& icon = mCanvas->AddChild("Icon");
    // Starts away from 1 to show that the effect ends at scale one and does not return to the
    // earlier scale.
    icon.SetScale(2);
    SimpleLeanFX::instance().Bubble(icon, 0.35f, mFinish);
    EXPECT_EQ(icon.Scale().x, 0);
    Step(3);
    // After 0.05 of the 0.35 seconds the icon is already larger than its final size: it overshoots
    // and then settles.
    EXPECT_GT(icon.Scale().x, 1.05f);
    Run(0.35);
    EXPECT_TRUE(icon.Scale().x == 1 && mFinished == 1);
    // This fits a smooth rise from 0 to 1 over the first half second: 0.125 is a quarter of the
    // way, and 3 * 0.25² - 2 * 0.25³ = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(SimpleLeanFX::instance().mFadeInAndOutAnim.Evaluate(0.125f), 0.15625f, 1e-6);
}

TEST_F(EffectsTest, AShakeLeavesNoTrace) {
    Object& chest = Scene().AddChild("Chest");
    chest.SetOffset({1, 2, 0});
    SimpleLeanFX::instance().Shake(chest, 0.5f, 0.2f, mFinish);
    Step(3);
    EXPECT_NE(chest.Rotation(), 0);
    Run(0.5);
    EXPECT_THAT(chest.Offset(), IsAt(1, 2));
    EXPECT_TRUE(chest.Rotation() == 0 && mFinished == 1);
}

TEST_F(EffectsTest, ParticlesHideOnceALifeTimeAfterTheLastPlay) {
    auto& sparks = AddSparks().Add<CFX_ParticleController>();
    // The life time is that of the particles, 2 seconds, without the emitter's duration of 0.5.
    EXPECT_EQ(sparks.GetLifeTime(), 2);
    sparks.fx.onHidden = mFinish;
    sparks.Play(true);
    Run(1.5);
    sparks.Play(true);
    Run(1.5);
    // At 3 seconds the first play's end, due at 2, has passed without hiding anything, because the
    // play at 1.5 moved it to 3.5.
    EXPECT_TRUE(sparks.IsActive() && mFinished == 0);
    Run(3);
    EXPECT_TRUE(!sparks.IsActive() && mFinished == 1);
}

TEST_F(EffectsTest, ParticlesFlyToADestinationAndVanish) {
    Object& purse = Scene().AddChild("Purse");
    purse.SetOffset({3, 4, 0});
    // Both ways of moving must end alike: all three particles at the purse and the last one fully
    // transparent.
    for (const auto move : {&CFX_Particle::IE_MoveEmits, &CFX_Particle::IE_MoveEmitsSeparately}) {
        CFX_Particle coins(AddSparks());
        // Each way reports through one of these two callbacks, so the two rounds add up to 2.
        coins.onFinishedMovement = coins.onFinishedMovementSeparately = mFinish;
        coins.Play(false);
        coins.mControllableParticle->StartRoutine((coins.*move)(&purse, 0.5f, 0.1f));
        Run(1.2);
        EXPECT_THAT(coins.GetEmitsPosition(), testing::ElementsAre(IsAt(3, 4), IsAt(3, 4), IsAt(3, 4)));
        EXPECT_EQ(coins.GetEmits().back().color, CLEAR);
    }
    EXPECT_EQ(mFinished, 2);
}

TEST_F(EffectsTest, ATriggerPicksTheAnimationAndItsLifeTime) {
    auto& blast = Scene().Spawn(
        "Blast", [this](Object & object) -> auto& {
            object.Add<Skeleton>(&mFigure);
            auto& controller = object.Add<CFX_AnimationController>();
            controller.fx = CFX_UAnimation(object, {"idle", "burst"});
            return controller;
        });
    std::string events;
    for (int round = 0; round < 2; ++round) {
        // Trigger 1 picks "burst", the second name in the list, so the object hides after that
        // animation's 0.5 seconds.
        blast.Play(1, true, {}, [&](const std::string& key) { events += key; });
        EXPECT_EQ(blast.fx.GetCurrentTriggerValue(), 1);
        Run(0.6);
        EXPECT_FALSE(blast.IsActive());
    }
    // One hit per round: the listener of the first round must not fire again in the second.
    EXPECT_EQ(events, "hithit");
}

TEST_F(EffectsTest, PlayingTheSameAnimationQueuesIt) {
    auto& figure = Scene().AddChild("Figure").Add<Skeleton>(&mFigure);
    EXPECT_FALSE(SkeletonExtensions::Play(figure, "missing", false));
    SkeletonExtensions::Play(figure, "burst", false, mFinish);
    SkeletonExtensions::Play(figure, "burst", false, mFinish);
    Run(0.6);
    // The first burst ends at 0.5 seconds and the queued one at 1.0, so the count is 1 at 0.6 and
    // 2 at 1.1.
    EXPECT_EQ(mFinished, 1);
    Run(0.5);
    EXPECT_EQ(mFinished, 2);
}

TEST_F(EffectsTest, AWhiteFlashEndsWhenItIsDisabled) {
    auto& flash = Scene().Spawn(
        "Hero", [this](Object & object) -> auto& {
            object.Add<Skeleton>(&mFigure);
            object.Add<SpineWhiteColor>().active = true;
            return *object.Get<SpineWhiteColor>();
        });
    flash.fillPhase = 0.7f;
    Step();
    EXPECT_EQ(flash.spineRenderer->material.fill, 0.7f);
    flash.SetEnabled(false);
    // Checked without a frame in between, so disabling must clear the fill at once.
    EXPECT_EQ(flash.spineRenderer->material.fill, 0);
}

} // namespace
