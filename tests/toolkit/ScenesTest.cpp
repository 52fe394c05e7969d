/*
 * Checks the loading and unloading of scenes, the object that outlives them, and the fit of camera
 * and canvas to the screen. The fixture registers a scene whose builder adds a persistent object
 * with one child. Tests load it by name, let time run and read the progress values and the count
 * of completions, which adds up over all calls in a test.
 */
#include "engine/scene/Time.h"
#include "support/WorldTest.h"
#include "toolkit/scenes/DontDestroyObject.h"
#include "toolkit/scenes/ResolutionMatch.h"
#include "toolkit/scenes/SceneLoader.h"

using namespace Engine;
using namespace Utilities;
using namespace Utilities::SceneLoader;

namespace {

class ScenesTest : public WorldTest {
protected:
    void OnWorldStarted() override {
        Scenes::Instance().Register("Main", [](Object& scene) {
            Object& kept = scene.AddChild("Kept");
            kept.Add<DontDestroyObject>();
            kept.AddChild("Hub");
        });
    }

    std::vector<float> mProgress;
    int mCompleted = 0;
    const Progress mReport = [this](float progress) { mProgress.push_back(progress); };
    const Action mComplete = [this] { ++mCompleted; };
};

TEST_F(ScenesTest, ALoadTakesItsMinimumOfRealTimeAlsoUnderAPopup) {
    Time::SetScale(0);
    // The last argument is the least duration, counted in real time as the scale is 0. After 0.45
    // s progress has reached 1 but the scene waits; after 0.55 s it is there.
    LoadScene("Main", LoadMode::Single, true, mReport, mComplete, 0.5f);
    Run(0.45);
    EXPECT_TRUE(mProgress.front() == 0 && mProgress.back() == 1);
    EXPECT_TRUE(mCompleted == 0 && !IsSceneLoaded("Main"));
    Run(0.1);
    EXPECT_TRUE(mCompleted == 1 && IsSceneLoaded("Main"));

    // Nothing is left to do for a scene already loaded, or for one not loaded when unloading. No
    // operation is returned, yet completion is still called, which takes the count from 1 to 3.
    EXPECT_FALSE(LoadScene("Main", LoadMode::Single, true, {}, mComplete));
    EXPECT_FALSE(UnloadScene("Other", {}, mComplete));
    EXPECT_EQ(mCompleted, 3);
    UnloadScene("Main", {}, mComplete);
    Run(1);
    EXPECT_TRUE(mCompleted == 4 && !IsSceneLoaded("Main"));
}

TEST_F(ScenesTest, WithoutAutoActiveTheCallerActivates) {
    const Operation load = LoadScene("Main", LoadMode::Single, false, {}, mComplete);
    Run(2);
    // Completion here means ready, not active: the scene appears only in the frame after the flag
    // is set.
    EXPECT_TRUE(mCompleted == 1 && !IsSceneLoaded("Main"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(IsSceneLoaded("Main"));
}

TEST_F(ScenesTest, OnlyTheFirstPersistentObjectWithChildrenIsKept) {
    Scene().AddChild("Childless").Add<DontDestroyObject>();
    Step(2);
    EXPECT_FALSE(DontDestroyObject::instance());

    LoadScene("Main", LoadMode::Single, true, {}, {});
    Run(1);
    // Held as a Handle, so that the check after the reload can tell whether this very object is
    // still alive. The reload builds a second one, which has to go.
    const Handle first = DontDestroyObject::instance();
    ReloadScene("Main", LoadMode::Single, true, {}, {});
    Run(1);
    ASSERT_TRUE(first);
    EXPECT_THAT(World().Root().FindAll<DontDestroyObject>(), testing::ElementsAre(first.Get()));
}

TEST_F(ScenesTest, ATallScreenKeepsTheWidthAndAnyOtherTheHeight) {
    auto& match = Scene().Add<ResolutionMatch>();
    match.mCamera = &Scene().AddChild("Camera").Add<Camera>();
    match.mCanvasScaler = {&Scene().AddChild("Canvas").Add<Canvas>()};
    // At a width of 720, a height of 1800 gives half of 18 units, 9, and 1560 gives 7.8. A lower
    // screen stays at 7.8 and matches the height instead.
    for (const auto& [height, halfHeight, matchHeight] : {std::tuple{1800, 9.0f, 0}, {1560, 7.8f, 0}, {960, 7.8f, 1}}) {
        Screen::SetSize({720, static_cast<float>(height)});
        match.Match();
        EXPECT_FLOAT_EQ(match.mCamera->halfHeight, halfHeight);
        EXPECT_EQ(match.mCanvasScaler[0]->matchHeight, matchHeight);
    }
}

} // namespace
