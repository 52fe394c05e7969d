/*
 * Plays tweens on an object and checks its values between frames, at the end and after a kill.
 * Completions and callbacks raise the shared calls, which shows whether they came once, in each
 * loop or not at all. Step counts frames of a sixtieth of a second, while World().Step takes one
 * frame of the given length.
 */
#include "engine/math/Ease.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class TweenTest : public WorldTest {
protected:
    Object& object = Scene().AddChild("object");
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(TweenTest, EasesOutFromTheValueAtItsStartAndCompletesOnce) {
    Tweens::MoveX(object, 5, 1).SetDelay(1).OnComplete(count);
    object.SetOffset(WithX(object.Offset(), 1));
    Step(90);
    // After 1.5 seconds the delay is over and the move half done. It starts from 1, the value set
    // during the delay, and easing out has covered three quarters by then: 1 + 0.75 * 4 = 4.
    EXPECT_NEAR(object.Offset().x, 4, 0.01f);
    Step(90);
    EXPECT_EQ(object.Offset().x, 5);
    EXPECT_EQ(calls, 1);
}

TEST(EaseTest, AFlashGoesHalfWayAndBackBeforeItMoves) {
    for (const auto& [t, share] : {std::pair{1 / 6.0f, 0.25f}, {1 / 3.0f, 0.5f}, {0.5f, 0.25f}, {5 / 6.0f, 0.5f}})
        EXPECT_NEAR(Evaluate(Ease::InFlash, t), share, 1e-5f) << t;
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 1 / 6.0f), 0.5f, 1e-5f);
    EXPECT_EQ(ParseEase("inOutFlash"), Ease::InOutFlash);
}

TEST_F(TweenTest, OnlyRealTimeAndEmptyTweensGoOnAtScaleZero) {
    Time::SetScale(0);
    Tweens::Rotate(object, 90, 0.1f);
    Tweens::Scale(object, 2, 0);
    // From() puts the object at 7 at once and moves it back to 0, where it stood.
    Tweens::LocalMoveY(object, 7, 0.1f).From().RealTime();
    EXPECT_EQ(object.Offset().y, 7);
    Step(10);
    EXPECT_EQ(object.Rotation(), 0);
    EXPECT_EQ(object.Scale().x, 2);
    EXPECT_EQ(object.Offset().y, 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnInEveryLoopHoweverLongTheFrame) {
    Tweens::Sequence(object)
        .Append(Tweens::MoveX(object, 2, 0.1f))
        .AppendInterval(0.1f)
        .AppendCallback(count)
        .Append(Tweens::MoveX(object, 4, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2);
    // A loop lasts 0.4 seconds. At 0.3 the second move is half way from 2 to 4; at 0.55 the second
    // loop is in its pause, before its callback at 0.6; at 0.85 both loops are over.
    World().Step(0.3f);
    EXPECT_NEAR(object.Offset().x, 3, 0.01f);
    World().Step(0.25f);
    EXPECT_NEAR(object.Offset().x, 2, 0.01f);
    EXPECT_EQ(calls, 1);
    World().Step(0.3f);
    EXPECT_EQ(object.Offset().x, 4);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, EndsWithoutACallWhenKilledOrWhenItsTargetIsGone) {
    Object& doomed = Scene().AddChild("doomed");
    Object& tagged = Scene().AddChild("tagged");
    for (Object* each : {&object, &doomed, &tagged})
        Tweens::Scale(*each, 2, 0.1f).SetTag(each->name).OnComplete(count);
    Tweens::Kill(object);
    Tweens::KillTagged("tagged");
    doomed.Destroy();
    Step(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, APunchSettlesWhereItBegan) {
    object.SetScale(2);
    Tweens::PunchScale(object, {1, 1}, 0.5f);
    Step(3);
    EXPECT_GT(object.Scale().x, 2.5f);
    Step(40);
    EXPECT_EQ(object.Scale().x, 2);
}

} // namespace
