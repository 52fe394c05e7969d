/*
 * Drives the real screens as a player would, by finding visible objects by name and posting taps
 * at their place. The world is started and arranged first, and a test body begins only once the
 * main panel is ready. Input is posted and then followed by a frame, since it takes effect when
 * the world steps.
 */
#include "screens/ScreensTest.h"

#include "app/Game.h"
#include "engine/base/TypeName.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

using namespace Engine;
using namespace Pellbolt;

void ScreensTest::OnWorldStarted() {
    StartGame();
    GameTest::OnWorldStarted();
    // The derived test sets its scene after the game has started and before the wait for the main
    // panel.
    Arrange();
    ASSERT_TRUE(RunUntil([] { return UI::MainPanel::instance() && Hub().Initialized(); }, 5));
    Step(2);
}

void ScreensTest::TearDown() {
    GameTest::TearDown();
    // Checked after the base teardown, so errors logged while closing count too.
    EXPECT_THAT(mErrors, testing::IsEmpty());
}

void ScreensTest::FinishTutorials() {
    TutorialsGroup& tutorials = Game().TutorialsGroup();
    tutorials.DoneAddHero();
    tutorials.DoneRevive();
    tutorials.DoneCallBoss();
}

std::string ScreensTest::Top() {
    // The panel is dereferenced so that typeid gives its actual class and not the declared one.
    return TypeName(typeid(*Hub().TopPanel()));
}

Object* ScreensTest::Shown(std::string_view name, const Object& within) {
    // Searches from the last child to the first, and a child before its own descendants. Inactive
    // children are skipped with all below them, and null means nothing was found.
    for (int index = within.ChildCount() - 1; index >= 0; --index) {
        Object& child = within.Child(index);
        if (!child.IsActiveInHierarchy())
            continue;
        if (Object* found = child.name == name ? &child : Shown(name, child))
            return found;
    }
    return nullptr;
}

bool ScreensTest::Says(std::string_view text, const Object& within) {
    return std::ranges::any_of(within.FindAll<Label>(),
                               [text](const Label* label) { return label->text.find(text) != std::string::npos; });
}

void ScreensTest::Tap(Vec3 worldPoint) {
    // Press and release fall in separate frames.
    for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        Input::Instance().Post({kind, Camera::ViewOf(nullptr).Point(worldPoint.XY())});
        Step();
    }
}

void ScreensTest::Click(std::string_view name, const Object& within) {
    const Object* button = Shown(name, within);
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_TRUE(button) << name << " is not shown";
    Tap(WithZ(button->WorldRect().Center()));
}

void ScreensTest::PressBack() {
    Input::Instance().Post({InputEvent::Kind::Back});
    Step();
}
