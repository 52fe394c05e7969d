/*
 * Builds the theme's widgets on a canvas in a fresh world and checks where they land, what a touch
 * hits and how they change over frames. The Add functions take a parent and a Spot, and return the
 * widget or a struct of its parts, which the tests then inspect. Layout and animation happen as
 * the world steps, so most tests step or run before they measure. Positions are measured from the
 * middle of the screen, which is also where the canvas has its origin.
 */
#include "theme/Theme.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

using namespace Engine;
using namespace Pellbolt::Theme;

namespace {

class ThemeTest : public WorldTest {
protected:
    // In reference pixels from the middle of the screen.
    static Object* WidgetAt(Vec2 point) { return Input::Instance().WidgetAt(Screen::Size() / 2 + point); }

    Object& mCanvas = Scene().AddChild("canvas").Add<Canvas>().Owner();
};

TEST_F(ThemeTest, SpotsLandWhereTheySay) {
    Object& parent = AddGroup(mCanvas, "parent", At(0, 0, 400, 200));
    // The parent reaches from -200 to 200 across and from -100 to 100 upwards. In the second case
    // the corner (200, 100) moved by (-20, -30) gives the centre (180, 70), and half of 40 by 60
    // on each side gives 160 to 200 and 40 to 100. Across keeps 10 free at both sides and centres
    // its height of 50 at -100 + 25. Fill takes its margins in the order left, top, right, bottom.
    const std::pair<Spot, Rect> cases[] = {
        {At(10, 20, 40, 60), {{-10, -10}, {30, 50}}},
        {At(Anchor::TOP_RIGHT, -20, -30, 40, 60), {{160, 40}, {200, 100}}},
        {Across(Anchor::BOTTOM, 25, 50, 10), {{-190, -100}, {190, -50}}},
        {Fill(1, 2, 3, 4), {{-199, -96}, {197, 98}}},
    };
    for (const auto& [spot, expected] : cases) {
        const Object& child = AddGroup(parent, "child", spot);
        EXPECT_EQ(child.ToParent(parent.LocalRect()).Bounds(child.LocalRect()), expected);
    }
}

TEST_F(ThemeTest, EveryWidgetFindsItsArt) {
    const Spot spot = At(0, 0, 300, 104);
    Object& page = AddPage(mCanvas.AddChild("page"), "Title", "back").body;
    for (const Hue hue : {Hue::Green, Hue::Gold, Hue::Blue, Hue::Red, Hue::Purple}) {
        AddButton(page, "text", "Go", spot, hue);
        AddRoundButton(page, "round", "icon_info", spot, hue);
        AddBar(page, spot, hue);
    }
    for (int rarity = 1; rarity <= 4; ++rarity)
        AddAvatar(page, spot, "avatar_1", rarity);
    AddShine(AddVideoButton(page, "video", "Free", spot)).SetSkin("free_video");
    AddTab(page, "tab", "Tab", spot, page.Add<ToggleGroup>());
    AddSwitch(page, "switch", spot);
    AddNotice(AddBubble(page, spot)).Play("notif_2");
    AddCounter(page, "i_gem_1", "1", spot);
    AddInputField(page, "field", "Code", spot);
    AddStars(page, spot, 2, 1);
    AddTag(page, "NEW", spot);
    AddGlow(page, spot);
    AddSunburst(page, spot);
    // This is the one check of the test, so a widget fails it by logging an error while it is
    // built.
    EXPECT_THAT(mErrors, testing::IsEmpty());
}

TEST_F(ThemeTest, APopupOpensFullyWhileTheGameIsPausedAlsoAfterAnInterruptedOpening) {
    // With the game's time at a standstill, the opening can only advance on time that ignores the
    // scale.
    Time::SetScale(0);
    Object& root = mCanvas.AddChild("popup");
    const Frame frame = AddPopup(root, {.size = {600, 400}});
    Step(2);
    // Switching the popup off and on two frames into its opening must start the opening again,
    // hence the scale below 0.9, and must not leave it stuck at a partial size.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_LT(frame.body.Scale().x, 0.9f);
    Run(1);
    EXPECT_FLOAT_EQ(frame.body.Scale().x, 1);
}

TEST_F(ThemeTest, TouchesBesideAPopupPassOnlyIfItLetsThem) {
    // Added before the popups, so it lies beneath them and receives what they let through.
    const Object* dim = &AddShade(mCanvas).Owner();
    const Frame frame = AddPopup(mCanvas.AddChild("open"), {.size = {600, 400}, .title = "Hi", .closeButton = "close"});
    Run(1);
    EXPECT_EQ(WidgetAt({0, 0}), &frame.body);
    // The popup spans 300 to each side and 200 up and down, so this point is just inside its top
    // right corner, while (0, 600) is well outside.
    EXPECT_EQ(WidgetAt({275, 180}), mCanvas.FindNamed("close"));
    EXPECT_EQ(WidgetAt({0, 600}), dim);

    AddPopup(mCanvas.AddChild("guarded"), {.size = {600, 400}, .catchTouches = true});
    Step();
    EXPECT_NE(WidgetAt({0, 600}), dim);
}

TEST_F(ThemeTest, AnIconAndItsTextStayCentredAndInsideTheirSpot) {
    const IconText row = AddIconText(mCanvas, "i_coin_1", "", At(0, 0, 300, 50));
    for (const char* text : {"5", "123,456", "far too long for the room that it has"}) {
        row.label.text = text;
        Step();
        const Rect icon = row.icon.Owner().WorldRect();
        const Rect label = row.label.Owner().WorldRect();
        // The row is centred on 0, so icon and text together are centred when their outer ends are
        // equally far from it. The longest text must also stop at the row's right edge, at 150.
        EXPECT_NEAR(icon.min.x, -label.max.x, 1e-4f) << text;
        EXPECT_LT(icon.max.x, label.min.x) << text;
        EXPECT_LE(label.max.x, row.root.WorldRect().max.x + 1e-4f) << text;
    }
    row.icon.SetActive(false);
    Step();
    // Without its icon, the text is centred alone.
    EXPECT_NEAR(row.label.Position().x, 0, 1e-4f);
    // Moved or squeezed, the text comes back into place.
    row.label.Owner().SetOffset(WithX(row.label.Owner().Offset(), row.label.Owner().Offset().x + 50));
    Step();
    EXPECT_NEAR(row.label.Position().x, 0, 1e-4f);
    row.root.SetSize({120, 40});
    Step();
    // With the icon off, the text has the full new width of the row to itself.
    EXPECT_EQ(row.label.Owner().Size().x, 120);
}

TEST_F(ThemeTest, AButtonIsGreyWhileItsShineSaysSo) {
    auto& button = AddVideoButton(mCanvas, "video", "Free", At(0, 0, 300, 104));
    Skeleton& shine = AddShine(button);
    for (const bool disabled : {true, false}) {
        shine.Play(disabled ? "disable" : "high_light", true);
        Step();
        // Nothing here sets the grey directly: the button takes it from the animation its shine is
        // playing, and gives it up again when that changes.
        EXPECT_EQ(button.Graphic()->material.grey, disabled);
    }
}

TEST_F(ThemeTest, AListStartsAtItsFirstItemAndScrollsToItsLast) {
    for (const int columns : {GridLayout::ROW, GridLayout::COLUMN}) {
        const List list = AddList(mCanvas, At(0, 0, 300, 300), columns);
        for (int item = 0; item < 10; ++item)
            AddPanel(list.content, "card", At(0, 0, 100, 100));
        // An item counts as shown when its position lies in the view, even if parts of the card
        // are cut off.
        const auto shows = [&](int item) {
            return list.view.Owner().WorldRect().Contains(list.content.Child(item).Position().XY());
        };
        Step();
        // Ten cards of 100 need at least 1000 along the list and the view has 300, so the first
        // and the last cannot show together.
        EXPECT_TRUE(shows(0) && !shows(9));
        // This is the right end across and the bottom end down, so one position serves the list in
        // a row and the list in a column.
        list.view.SetNormalizedPosition({1, 0});
        EXPECT_TRUE(shows(9) && !shows(0));
    }
}

} // namespace
