/*
 * Covers the life of objects and components, the order of a frame's phases, signals, scene loading
 * and placement. Witness components write each callback into one shared diary, and Taken hands it
 * over and empties it, so a test calls it first to drop the entries of its own setup. For
 * placements, the Fresh functions work out from the root down what the objects should answer, and
 * the results are compared with what the objects keep.
 */
#include "engine/base/Signal.h"
#include "engine/scene/Anchor.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

#include <cstring>

using namespace Engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Diary& diary) : mDiary(diary) {}
    void Note(const std::string& what) { mDiary.push_back(Owner().name + " " + what); }
    void Hear(int value) { Note(std::to_string(value)); }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Diary& mDiary;
};

// Runs in one phase only, so it leaves the others after their first call.
class LateWitness : public Component {
public:
    explicit LateWitness(Diary& diary) : mDiary(diary) {}

private:
    void OnStart() override { mDiary.push_back(Owner().name + " start"); }
    void OnLateUpdate() override { mDiary.push_back(Owner().name + " late"); }

    Diary& mDiary;
};

// Placements worked out level by level, each asking its parent afresh.
Rect FreshRect(const Object& object) {
    return object.RectWithin(object.Parent() ? FreshRect(*object.Parent()) : Rect{});
}

Affine FreshToWorld(const Object& object) {
    const Affine toParent = object.ToParent(object.Parent() ? FreshRect(*object.Parent()) : Rect{});
    return object.Parent() ? FreshToWorld(*object.Parent()) * toParent : toParent;
}

float FreshDepth(const Object& object) {
    return object.Offset().z + (object.Parent() ? FreshDepth(*object.Parent()) : 0);
}

template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than ==, since 0.0 and -0.0 differ here. Padding bytes would be compared too, so T
    // must have none.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class SceneTest : public WorldTest {
protected:
    Diary Taken() { return std::exchange(diary, {}); }
    Witness& Witnessed(Object& parent, const std::string& name) { return parent.AddChild(name).Add<Witness>(diary); }

    Diary diary;
};

TEST_F(SceneTest, ATemplateWakesParentFirstAndOnlyOnceItIsActive) {
    // The builder adds the child's witness before the parent's, yet the parent wakes first.
    // Because the builder ends with SetActive(false), nothing is created until the first
    // activation, and a second one brings just the enabling.
    Object& parent = Scene().Spawn("parent", [this](Object& object) {
        Witnessed(object, "child");
        object.Add<Witness>(diary);
        object.SetActive(false);
    });
    EXPECT_TRUE(Taken().empty());
    parent.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("parent created", "parent enabled", "child created", "child enabled"));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("parent disabled", "child disabled", "parent enabled", "child enabled"));

    Object& copy = parent.CopyTo(Scene());
    // The copy starts as the builder left the object, inactive, although parent itself is active
    // by now.
    EXPECT_FALSE(copy.IsActive());
    EXPECT_NE(copy.FindNamed("child"), nullptr);
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndDestroysAtItsEnd) {
    const Handle<Witness> witness = &Witnessed(Scene(), "a");
    witness->Owner().Destroy();
    Taken();
    ASSERT_TRUE(witness);
    // Destroy was called before the frame, but the object still goes through all phases and the
    // handle holds until the end. 0.045 seconds contain two fixed steps of 0.02, and 0.005 is left
    // over.
    World().Step(0.045f);
    EXPECT_THAT(Taken(),
                ElementsAre("a start", "a fixed", "a fixed", "a update", "a late", "a disabled", "a destroyed"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, EveryPhaseKeepsTheOrderOfEnablingThroughADisableAndStartsFirst) {
    Witness& first = Witnessed(Scene(), "a");
    LateWitness& late = Scene().AddChild("l").Add<LateWitness>(diary);
    Witnessed(Scene(), "b");
    Taken();
    World().Step(0.02f);
    // A component starts right before its first turn in a phase, not in a round of its own. The
    // late witness has no fixed step, but its turn in that phase still starts it, between a and b.
    EXPECT_THAT(Taken(), ElementsAre("a start", "a fixed", "l start", "b start", "b fixed", "a update", "b update",
                                     "a late", "l late", "b late"));
    first.SetEnabled(false);
    late.SetEnabled(false);
    first.SetEnabled(true);
    late.SetEnabled(true);
    Taken();
    World().Step(0.02f);
    // Enabling again puts a component at the end of the line, so b now leads in each phase, with a
    // before l as they were enabled.
    EXPECT_THAT(Taken(), ElementsAre("b fixed", "a fixed", "b update", "a update", "b late", "a late", "l late"));
}

TEST_F(SceneTest, TimeScaleZeroStopsFixedStepsAndDelayedCallsButNotFrames) {
    Witness& witness = Witnessed(Scene(), "a");
    witness.CallLater(0.05f, [&] { witness.Note("called"); });
    Time::SetScale(0);
    Taken();
    World().Step(0.1f);
    // At scale 0 the frame brings no fixed step, and the call due after 0.05 seconds does not
    // come, though 0.1 real seconds passed.
    EXPECT_THAT(Taken(), ElementsAre("a start", "a update", "a late"));
    Time::SetScale(1);
    World().Step(0.1f);
    EXPECT_THAT(Taken(), testing::Contains("a called"));
}

TEST_F(SceneTest, AnOverlayAloneGetsFrames) {
    Witnessed(Scene(), "game");
    World().SetOverlay(&Witnessed(Scene(), "card").Owner());
    Taken();
    World().Step(1);
    // The overlay gets its start and update but no late update, the game gets nothing, and even
    // the real clock stays at 0.
    EXPECT_THAT(Taken(), ElementsAre("card start", "card update"));
    EXPECT_EQ(Time::RealNow(), 0);
}

TEST_F(SceneTest, ListenersKeepTheirOrderAndAreRaisedOverASnapshotWithoutTheDead) {
    Witness& first = Witnessed(Scene(), "first");
    Witness& doomed = Witnessed(Scene(), "doomed");
    Witness& last = Witnessed(Scene(), "last");
    Signal<int> signal;
    // The first listener removes last while the signal is being raised. The snapshot lets last
    // hear the 1 all the same, but not the 2.
    signal.Add([&](int) { signal.Remove(&last, &Witness::Hear); });
    // Adding first twice keeps it once, at its first place. The frame after Destroy makes doomed
    // really go, and its listener is then passed over.
    for (Witness* witness : {&first, &doomed, &last, &first})
        signal.Add(witness, &Witness::Hear);
    doomed.Owner().Destroy();
    Step(1);
    Taken();
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_THAT(Taken(), ElementsAre("first 1", "last 1", "first 2"));
}

TEST_F(SceneTest, ALoadWaitsForActivationAndSparesPersistentObjects) {
    const Handle<Object> old = &Scene().AddChild("old");
    const Handle<Object> kept = &World().Persistent().AddChild("kept");
    Scenes::Instance().Register("Next", [](Object& scene) { scene.AddChild("new"); });
    const auto load = Scenes::Instance().Load("Next");
    // With activation held back, loading stops at READY and the old scene stays alive, however
    // many frames pass.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scene().FindNamed("new"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementEvenUnderAMirror) {
    Object& mirror = Scene().AddChild("mirror");
    mirror.SetOffset({3, 1, 5});
    mirror.SetRotation(30);
    mirror.SetScale({-2, 2});
    Object& object = Scene().AddChild("object");
    object.SetOffset({1, 2, 3});
    object.SetRotation(10);
    // A point away from the origin is followed, because it also moves when the rotation, scale or
    // mirroring is wrong; the origin would show a wrong offset alone.
    const Vec3 before = object.ToWorld({1, 1, 0});
    object.SetParent(mirror);
    EXPECT_LT(Distance(object.ToWorld({1, 1, 0}), before), 1e-4f);
}

// Each change is read back from the bottom of the tree, where a placement kept from before it would show.
TEST_F(SceneTest, PlacementsEqualThoseWorkedOutLevelByLevelToTheBit) {
    Object& top = Scene().AddChild("top").Place(Anchor::CENTER, {7, -3}, {300, 200});
    Object& middle = top.AddChild("middle").Stretch({10, 20, 30, 5});
    Object& low = middle.AddChild("low").Place(Anchor::TOP_RIGHT, {-12.5f, -4}, {40, 30});
    Object& leaf = low.AddChild("leaf").Stretch({1, 2, 3, 4});
    Object& elsewhere = Scene().AddChild("elsewhere").Place(Anchor::BOTTOM_LEFT, {50, 60}, {70, 80});
    elsewhere.SetRotation(33);
    Object* late = nullptr;
    // The changes build on one another, so their order matters: late stays null until its child is
    // added, and elsewhere's rotation matters to middle while middle hangs below it. SetParent
    // with false keeps the local placement and lets the world placement change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"offset",
         [&] {
             top.SetOffset({1.25f, 2.5f, 3});
         }},
        {"rotation", [&] { middle.SetRotation(17); }},
        {"scale",
         [&] {
             low.SetScale({-1.5f, 0.75f});
         }},
        {"scale of both", [&] { top.SetScale(1.125f); }},
        {"anchor min",
         [&] {
             middle.SetAnchorMin({0.25f, 0.1f});
         }},
        {"anchor max",
         [&] {
             low.SetAnchorMax({0.75f, 0.9f});
         }},
        {"pivot",
         [&] {
             low.SetPivot({0, 1});
         }},
        {"size delta",
         [&] {
             middle.SetSizeDelta({-7, 11});
         }},
        {"size",
         [&] {
             top.SetSize({333, 222});
         }},
        {"local position",
         [&] {
             middle.SetLocalPosition({-3, 4, 1.5f});
         }},
        {"position",
         [&] {
             low.SetPosition({5, 6, 0});
         }},
        {"world rotation", [&] { low.SetWorldRotation(-48); }},
        {"placed",
         [&] {
             middle.Place(Anchor::LEFT, {20, -10}, {90, 60});
         }},
        {"stretched",
         [&] {
             top.Stretch({3, 4, 5, 6});
         }},
        {"parent", [&] { middle.SetParent(elsewhere); }},
        {"parent's parent", [&] { elsewhere.SetRotation(-20); }},
        {"back, as it stood", [&] { middle.SetParent(top, false); }},
        {"a child added late",
         [&] {
             late = &leaf.AddChild("late").Place(Anchor::TOP, {1, 2}, {3, 4});
         }},
        {"above the late child",
         [&] {
             low.SetOffset({8, 9, -2});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // The deepest object is asked first. Asking its ancestors before it could refresh them and
        // hide that a change above did not reach the leaf.
        std::vector<const Object*> objects = {&leaf, &low, &middle, &top, &elsewhere};
        if (late)
            objects.insert(objects.begin(), late);
        for (const Object* object : objects) {
            EXPECT_TRUE(SameBits(object->LocalRect(), FreshRect(*object))) << name << ": " << object->name;
            EXPECT_TRUE(SameBits(object->LocalToWorld(), FreshToWorld(*object))) << name << ": " << object->name;
            EXPECT_TRUE(SameBits(object->Position().z, FreshDepth(*object))) << name << ": " << object->name;
        }
    }
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Object& parent = Scene().AddChild("parent").Place(Anchor::CENTER, {}, {200, 100});
    Object& corner = parent.AddChild("corner").Place(Anchor::TOP_RIGHT, {-10, -10}, {20, 20});
    Object& inner = parent.AddChild("inner").Stretch({10, 20, 30, 0});
    parent.SetSize({400, 100});
    // The parent now spans -200 to 200 by -50 to 50. The corner's middle lies at (200 - 10, 50 -
    // 10), so its 20 by 20 square runs from (180, 30) to (200, 50). The margins of inner are left,
    // top, right and bottom: -200 + 10, 50 - 20, 200 - 30 and -50 + 0.
    EXPECT_EQ(corner.WorldRect(), (Rect{{180, 30}, {200, 50}}));
    EXPECT_EQ(inner.WorldRect(), (Rect{{-190, -50}, {170, 30}}));
}

} // namespace
