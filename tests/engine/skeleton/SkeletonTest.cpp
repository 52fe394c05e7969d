/*
 * Plays small animations on a figure of three bones and checks its events, pose and drawing. The
 * model's events and completions go into one list, mHeard, so their order can be compared too.
 * Most tests call Advance directly, which leaves out the world's clock; the one about a standing
 * game steps the world instead. The model keeps a pointer to mData, which in turn points at the
 * sprites, so these are declared before the world and outlive it.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Events are pairs of time and name, and keys are a time followed by a value. The tail is no bone
// of the doll, so playing "aside" also shows that such a track does no harm.
constexpr const char* MOTION = R"({
    "idle": {"duration": 1, "events": [[0.5, "breath"]]},
    "swing": {"duration": 1, "events": [[0, "start"], [0.25, "hit"], [1, "end"]],
              "bones": {"arm": {"rotate": [[0, 0], [1, 90, "linear"]], "alpha": [[0, 0.5]]}}},
    "aside": {"duration": 1, "bones": {"root": {"x": [[0, 100]]}, "tail": {"x": [[0, 5]]}}}
})";

// An arm with its joint one unit up, and a hand one unit to the right of that.
class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        for (const auto& [name, animation] : mMotion.animations)
            mData.AddAnimation(name, animation);
        mModel.SetData(&mData);
        mModel.onEvent.Add([this](const std::string& event) { mHeard.push_back(event); });
        mModel.onComplete.Add([this] { mHeard.emplace_back("done"); });
    }

    void ExpectHandAt(Vec2 expected) {
        const Vec2 hand = mModel.BonePosition("hand").XY();
        EXPECT_LT((hand - expected).Length(), 1e-4f) << hand.x << ", " << hand.y;
    }

    static DrawList Drawn() {
        DrawList list;
        Stage::OfThisFrame().Draw(list);
        return list;
    }

    const Sprite mSleeve{"sleeve", {10, 10}};
    const Sprite mGlove{"glove", {10, 20}};
    const Rect mArea{{0, 0}, {10, 10}};
    const AnimationSet mMotion = ReadAnimations(nlohmann::json::parse(MOTION));
    // Places are in hundredths of a unit and in the figure's own space, not relative to the
    // parent: the hand rests at 1, 1, not at 1, 2. The hand stands before its parent, the arm, so
    // parentsFirst lists 2 before 1, while drawing keeps the order of the list.
    SkeletonData mData{
        .name = "doll",
        .bones = {{"root"}, {"hand", 2, {100, 100}, 1, false, Rect{{0, 0}, {40, 40}}}, {"arm", 0, {0, 100}}},
        .parentsFirst = {2, 1},
        .skins = {{"shirt", {{}, {}, {&mSleeve, mArea}}}, {"gloves", {{}, {&mGlove, mArea}, {}}}}};
    World mWorld;
    Skeleton& mModel = mWorld.Scene().AddChild("Model").Add<Skeleton>();
    std::vector<std::string> mHeard;
};

TEST_F(SkeletonTest, ALongStepSkipsNothingAcrossLoopsAndTheQueue) {
    mModel.Play("swing");
    mModel.Queue("idle", true);
    mModel.Advance(3.25f);
    // The swing uses up one second of the 3.25, which leaves idle two full loops and a quarter. An
    // event at the very end still comes before the completion.
    EXPECT_THAT(mHeard, ElementsAre("start", "hit", "end", "done", "breath", "done", "breath", "done"));
    EXPECT_FLOAT_EQ(mModel.Current()->Time(), 0.25f);
}

TEST_F(SkeletonTest, AFinishedAnimationCompletesOnceAndHoldsItsPose) {
    mModel.Play("swing");
    mModel.Advance(5);
    mModel.Advance(5);
    EXPECT_THAT(mHeard, ElementsAre("start", "hit", "end", "done"));
    // The pose stays at the last key, where the arm's quarter turn has carried the hand from its
    // right to above it.
    ExpectHandAt({0, 2});
    mModel.Clear();
    ExpectHandAt({1, 1});
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLoopAndThenForItsDelay) {
    mModel.Play("idle", true);
    mModel.Advance(1.5f);
    // The running loop ends at 2 and the delay adds 0.25, so the change is due at 2.25: the steps
    // below reach 2.2, just before it, and 2.3, just after.
    mModel.Queue("swing", false, 0.25f);
    mModel.Advance(0.7f);
    EXPECT_EQ(mModel.AnimationName(), "idle");
    mModel.Advance(0.1f);
    EXPECT_EQ(mModel.AnimationName(), "swing");
}

TEST_F(SkeletonTest, AnEntryThatItsListenerReplacesFiresNothingMore) {
    const Handle<TrackEntry> swing = &mModel.Play("swing");
    const Handle<TrackEntry> queued = &mModel.Queue("aside");
    // Playing idle from inside the swing's own event drops the swing and what was queued behind
    // it. Both handles are then empty, and neither "end" nor the swing's completion is heard.
    swing->onEvent.Add([this](const std::string& event) {
        if (event == "hit")
            mModel.Play("idle");
    });
    mModel.Advance(2);
    EXPECT_FALSE(swing || queued);
    mModel.Advance(2);
    EXPECT_THAT(mHeard, ElementsAre("start", "hit", "breath", "done"));
}

TEST_F(SkeletonTest, AListenerCanPauseAtItsEvent) {
    // Setting the scale to 0 also gives up the rest of the step under way, so the time stays at
    // the event's 0.5.
    mModel.Play("idle").onEvent.Add([this](const std::string&) { mModel.timeScale = 0; });
    mModel.Advance(2);
    mModel.Advance(2);
    EXPECT_THAT(mHeard, ElementsAre("breath"));

    mModel.timeScale = 0.5f;
    // Both scales multiply: 0.125 * 0.5 * 4 adds 0.25 to the 0.5 where it paused.
    mModel.Current()->timeScale = 4;
    mModel.Advance(0.125f);
    EXPECT_FLOAT_EQ(mModel.Current()->Time(), 0.75f);
}

TEST_F(SkeletonTest, AMissingAnimationIsAnErrorButStillCompletes) {
    int errors = 0;
    const Log::Listener listener([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    // Although it is asked to loop, a missing animation completes just once, so whoever waits for
    // its end is not left hanging.
    mModel.Play("dance", true);
    mModel.Advance(1);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(mHeard, ElementsAre("done"));
}

TEST_F(SkeletonTest, OnlyThoseOnACanvasRunWhileTheGameStandsStill) {
    Object& canvas = mWorld.Scene().AddChild("Canvas").Add<Canvas>().Owner();
    Skeleton& badge = canvas.AddChild("Badge").Add<Skeleton>(&mData);
    badge.Play("swing");
    mModel.Play("swing");
    Time::SetScale(0);
    mWorld.Step(0.25f);
    EXPECT_FLOAT_EQ(badge.Current()->Time(), 0.25f);
    // The model has not even fired the event at time 0, since no time has passed for it.
    EXPECT_THAT(mHeard, IsEmpty());
    // On a canvas the figure's hundredths are not scaled down, so the arm is at 100 instead of 1.
    EXPECT_NEAR(badge.Owner().ToLocal(badge.BonePosition("arm")).y, 100, 0.01f);
}

TEST_F(SkeletonTest, AnAnimationThatIsCutShortFadesIntoTheNext) {
    mModel.Play("aside", true);
    mModel.Advance(0.5f);
    mModel.Play("idle");
    mModel.Advance(mModel.fadeSeconds / 2);
    // "aside" holds the root one unit to the right, so the hand fades from 2 to 1 and is at 1.5
    // halfway.
    ExpectHandAt({1.5f, 1});
    mModel.Advance(mModel.fadeSeconds);
    ExpectHandAt({1, 1});

    // A pooled figure that comes back does not start from how it left.
    mModel.SetActive(false);
    mModel.SetActive(true);
    mModel.Play("aside");
    // A fade from the old pose would still show the hand at 1 here.
    ExpectHandAt({2, 1});
}

TEST_F(SkeletonTest, APinnedBoneTakesItsChildrenAlongInAMirroredFigure) {
    mModel.Owner().SetScale({-2, 2});
    mModel.PinBone("arm", {3, 4});
    // The hand hangs one unit to the arm's right, which the scale of -2 turns into two to the
    // left: 3 - 2 is 1.
    ExpectHandAt({1, 4});
    mModel.ReleaseBone();
    ExpectHandAt({-2, 2});
}

TEST_F(SkeletonTest, DrawsSkinsAndSlotPicturesInSlotOrder) {
    const auto shows = [](const Sprite& sprite) { return testing::Field(&Quad::sprite, &sprite); };
    EXPECT_THAT(Drawn(), ElementsAre(shows(mSleeve)));
    mModel.AddSkin("gloves");
    EXPECT_THAT(Drawn(), ElementsAre(shows(mGlove), shows(mSleeve)));

    mModel.SetSkin("default");
    // The glove of 10 by 20 grows to 20 by 40, the largest size of its shape within the slot's box
    // of 40 by 40. The arm's alpha of 0.5 reaches the hand as its child and halves the tint's 0.5.
    mModel.SetSlotSprite("hand", &mGlove);
    mModel.color = WHITE.WithAlpha(0.5f);
    mModel.Play("swing");
    const Quad glove = Drawn().at(0);
    EXPECT_LT((glove.corners[2] - glove.corners[0] - Vec2{20, 40}).Length(), 0.01f) << "fitted to the slot's box";
    EXPECT_FLOAT_EQ(glove.color.a, 0.25f) << "the tint and the arm's alpha";

    // Setting the data again, even the same, brings back the first skin and drops the slot's
    // picture.
    mModel.SetData(&mData);
    EXPECT_THAT(Drawn(), ElementsAre(shows(mSleeve)));
}

TEST(Skeletons, EveryBakedFigureLoadsWithItsPictures) {
    // While the listener lives, a logged message of whatever level fails the test, so looking for
    // an unknown name must stay silent.
    const Log::Listener listener([](Log::Level, std::string_view message) { ADD_FAILURE() << message; });
    EXPECT_EQ(Skeletons::Find("nobody"), nullptr);
    ASSERT_FALSE(Skeletons::Names().empty());
    for (const std::string& name : Skeletons::Names())
        for (const auto& [sprite, area] : Skeletons::Get(name)->skins.back().parts)
            if (sprite) {
                // The picture's width in pixels must match its area times its resolution to within
                // a pixel, which catches a figure baked against another size of the picture.
                EXPECT_NEAR(sprite->load().width, area.Size().x * sprite->resolution, 1) << name;
            }
}

} // namespace
