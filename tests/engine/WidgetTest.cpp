/*
 * Sends pointer, text and key events to widgets on a canvas and checks how they react, then how
 * layouts and labels arrange themselves. Make builds a widget of 200 by 200 around a given point,
 * so in the middle of the screen it reaches 100 to each side. Do posts one event and runs a frame,
 * which makes a click two frames long. Counting buttons share clicks, so the number tells how many
 * clicks got through, not to which button.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/WorldTest.h"

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

class WidgetTest : public WorldTest {
protected:
    template <class T>
    T& Make(Object& parent, Vec2 position) {
        Object& object = parent.AddChild("widget").Place(Anchor::CENTER, position, {200, 200});
        object.Add<Image>();
        return object.Add<T>();
    }

    Button& CountingButton(Object& parent, Vec2 position = {}) {
        auto& button = Make<Button>(parent, position);
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    // Points are reference pixels from the middle of the screen.
    void Do(Kind kind, Vec2 point = {}, std::string text = {}) {
        Input::Instance().Post({.kind = kind, .position = Screen::Size() / 2 + point, .text = std::move(text)});
        Step(1);
    }

    void Click(Vec2 point = {}) {
        Do(Kind::Press, point);
        Do(Kind::Release, point);
    }

    Object& canvas = Scene().AddChild("canvas").Add<Canvas>().Owner();
    int clicks = 0;
};

TEST_F(WidgetTest, AClickEndsWhereItBeganAndADisabledButtonStillBlocks) {
    CountingButton(canvas);
    Do(Kind::Press);
    Do(Kind::Release, {300, 0});
    EXPECT_EQ(clicks, 0);

    // The second button lies on the first and disables itself at its first click. If it then let
    // the pointer through, the button below would count the second click and make it 2.
    Button& once = CountingButton(canvas);
    once.onClick.Add([&once] { once.SetEnabled(false); });
    Click();
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::Instance().IsPointerOverUi());
}

TEST_F(WidgetTest, BlockedInputIsDroppedEvenInMidPress) {
    CountingButton(canvas);
    Do(Kind::Press);
    Input::Instance().SetBlocked(true);
    Do(Kind::Back);
    EXPECT_FALSE(Input::Instance().WasBackPressed());
    // The press came before the block and the release after it. Blocking has made the input forget
    // the press, so the release is no click.
    Input::Instance().SetBlocked(false);
    Do(Kind::Release);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = canvas.Add<ToggleGroup>();
    auto& left = Make<Toggle>(canvas, {-200, 0});
    auto& right = Make<Toggle>(canvas, {200, 0});
    left.SetGroup(group);
    right.SetGroup(group);
    Click({-200, 0});
    Click({200, 0});
    // A click on the toggle that is already on must not turn it off, or the group would have none.
    Click({200, 0});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
}

TEST_F(WidgetTest, AScrollViewTakesOverADragClipsTouchesAndStopsAtItsEnd) {
    auto& view = Make<ScrollView>(canvas, {});
    view.content = &view.Owner().AddChild("content");
    for (int i = 0; i < 3; ++i)
        CountingButton(*view.content);
    auto& layout = view.content->Add<GridLayout>(GridLayout::COLUMN);
    layout.fitHeight = true;
    // Laid out at once, since the scroll position depends on the height of the content, which
    // fitHeight takes from the three buttons.
    layout.Arrange();
    view.SetNormalizedPosition({0, 1});
    // At the top, the second button reaches below the view to this point. The view ends at -100,
    // so the click must not get there.
    Click({0, -200});
    EXPECT_EQ(clicks, 0);

    Do(Kind::Press, {0, -90});
    for (const float y : {-30.0f, 30.0f, 90.0f})
        Do(Kind::Move, {0, y});
    Do(Kind::Release, {0, 90});
    EXPECT_EQ(clicks, 0);
    // The drag moves 180, but three buttons of 200 in a view of 200 leave about 400 to scroll. The
    // view glides the rest of the way in this time and stops at 0, its lower end, where the third
    // button can be clicked.
    Run(3);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001f);
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    auto& field = Make<InputField>(canvas, {});
    field.characterLimit = 4;
    Do(Kind::Text, {}, "x");
    Click();
    // The line break is dropped and the limit of 4 counts characters, not bytes, although the
    // accented letter takes several in UTF-8. Erasing twice then removes the last letter and the
    // accented one whole.
    Do(Kind::Text, {}, "Vi\nệt Nam");
    EXPECT_EQ(field.Text(), "Việt");
    Do(Kind::Erase);
    Do(Kind::Erase);
    Click({300, 300});
    Do(Kind::Text, {}, "x");
    EXPECT_EQ(field.Text(), "Vi");
}

TEST_F(WidgetTest, TheHitTestLooksAgainOnceTheTreeChangesOrTheFrameEnds) {
    const auto widgetAt = [](Vec2 point) { return Input::Instance().WidgetAt(Screen::Size() / 2 + point); };
    Object& below = CountingButton(canvas).Owner();
    EXPECT_EQ(widgetAt({}), &below);
    Object& above = CountingButton(canvas).Owner();
    EXPECT_EQ(widgetAt({}), &above);
    above.SetActive(false);
    EXPECT_EQ(widgetAt({}), &below);
    above.SetActive(true);
    // Both buttons cover the middle, and the one moved to the front last wins, without a frame in
    // between.
    above.MoveToFront();
    below.MoveToFront();
    EXPECT_EQ(widgetAt({}), &below);
    // A move alone shows from the next frame on.
    below.SetOffset(WithX(below.Offset(), below.Offset().x + 500));
    EXPECT_EQ(widgetAt({}), &below);
    Step(1);
    EXPECT_EQ(widgetAt({}), &above);
}

// After each change and a frame, every place is what laying out at once would give, so nothing was missed.
TEST_F(WidgetTest, AGridAndACanvasLayOutAgainAfterAnyChangeTheyDependOn) {
    Object& holder = canvas.AddChild("holder").Place(Anchor::CENTER, {}, {300, 300});
    Object& grid = holder.AddChild("grid").Stretch({10, 0, 10, 0});
    GridLayout& layout = grid.Add<GridLayout>(2, Vec2{5, 7});
    layout.fitHeight = true;
    std::vector<Object*> cells;
    for (const float width : {40.0f, 60.0f, 30.0f})
        cells.push_back(&grid.AddChild("cell").Place(Anchor::CENTER, {}, {width, width / 2}));
    Canvas& fitted = *canvas.Get<Canvas>();
    const auto places = [&] {
        std::vector<Vec3> found{grid.LocalPosition(), WithZ(grid.Size()), canvas.Position(), WithZ(canvas.Size())};
        for (const Object* cell : cells)
            found.push_back(cell->LocalPosition());
        return found;
    };
    // The changes add up and their order matters: the hidden cell stays hidden, and the late one
    // is appended, so the indices of the others remain valid.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a child's size",
         [&] {
             cells[0]->SetSize({90, 10});
         }},
        {"a child hidden", [&] { cells[1]->SetActive(false); }},
        {"a child added",
         [&] {
             cells.push_back(&grid.AddChild("late").Place(Anchor::CENTER, {}, {20, 20}));
         }},
        {"a child moved", [&] { cells[2]->SetOffset(WithX(cells[2]->Offset(), cells[2]->Offset().x + 33)); }},
        {"a child's pivot",
         [&] {
             cells[2]->SetPivot({0, 1});
         }},
        {"the order", [&] { cells[0]->MoveToFront(); }},
        {"a setting",
         [&] {
             layout.spacing = {1, 2};
         }},
        {"the parent's size",
         [&] {
             holder.SetSize({500, 200});
         }},
        {"the canvas's reference",
         [&] {
             fitted.referenceSize = {360, 780};
         }},
        {"the canvas moved",
         [&] {
             canvas.SetOffset({4, 5, 6});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        Step(1);
        // Taken before Fit and Arrange are called by hand. If the frame had missed a change, these
        // calls would move something and the two lists would differ.
        const std::vector<Vec3> kept = places();
        fitted.Fit();
        layout.Arrange();
        EXPECT_EQ(kept, places()) << name;
    }
}

TEST_F(WidgetTest, ALabelWrapsBetweenWordsAndDoesNotMeasureItsTags) {
    auto& label = Make<Label>(canvas, {});
    label.text = "one two three four";
    // Measured without wrapping, as one line. The tagged text has the same words, so nested tags
    // and both ways to write a colour must add no width.
    const Vec2 line = label.PreferredSize();
    label.text = "<color=#ff0000>one <#00ff00>two</color></color> <color=red>three</color> four";
    EXPECT_EQ(label.PreferredSize(), line);
    label.wrap = true;
    EXPECT_LE(label.PreferredSize().x, 200);
    // The label is 200 wide, and the four words need exactly two lines there.
    EXPECT_EQ(label.PreferredSize().y, 2 * line.y);
    // A known tag goes, while a lone < and an unknown tag such as <c> stay as text.
    EXPECT_EQ(StripTags("a <b>< b</b> <c>"), "a < b <c>");
}

} // namespace
