/*
 * Builds ribbons, tags, bars, lists, grids and input fields out of the theme's groups, pictures
 * and labels. The root is placed first, because AddTag and AddBar read its resulting height to
 * scale their lettering. The references given back let a screen change text, fill or contents
 * later.
 */
#include "theme/Widgets.h"

#include "theme/Pictures.h"

using namespace Engine;

namespace Pellbolt::Theme {
namespace {

constexpr float BAR_DRAWN_HEIGHT = 36;
constexpr float BAR_RIM = 6;
constexpr float LIST_PADDING = 12;

} // namespace

Label& AddRibbon(Object& parent, std::string title, const Spot& spot, std::string_view sprite) {
    return AddLabel(AddPanel(parent, sprite, spot), std::move(title), Fill(66, 6, 66, 26), TITLE.Sized(42));
}

Label& AddTag(Object& parent, std::string text, const Spot& spot) {
    Object& tag = AddPanel(parent, "tag", spot);
    return AddLabel(tag, std::move(text), Fill(8, 0, 8, 5), CAPTION.Sized(tag.Size().y * 0.56f));
}

// Borders, rim and lettering grow with the height: at 54 the scale is 54 / 36 = 1.5, the rim 6 *
// 1.5 = 9 and the lettering 34.56.
Bar AddBar(Object& parent, const Spot& spot, Hue hue) {
    Image& frame = AddPicture(parent, "bar_frame", spot);
    Object& root = frame.Owner();
    const float height = root.Size().y;
    frame.borderScale = height / BAR_DRAWN_HEIGHT;
    Image& fill = AddPicture(root, SpriteName("bar", hue), Fill(BAR_RIM * frame.borderScale));
    fill.borderScale = frame.borderScale;
    fill.fill = Image::Fill::Horizontal;
    // The negative margins make the label 6 taller than the bar, which gives the text more room
    // before it shrinks.
    return {root, fill, AddLabel(root, "", Fill(12, -4, 12, -2), CAPTION.Sized(height * 0.64f))};
}

List AddList(Object& parent, const Spot& spot, int columns, float spacing) {
    const bool sideways = columns == GridLayout::ROW;
    Object& window = AddGroup(parent, "List", spot);
    Object& content = window.AddChild("Content");
    // The content is pinned to the edge where scrolling begins and spans the window along it. With
    // its pivot there too, it grows away from that edge as the grid fits its length to the items.
    content.SetAnchorMin(sideways ? Anchor::BOTTOM_LEFT : Anchor::TOP_LEFT);
    content.SetAnchorMax(sideways ? Anchor::TOP_LEFT : Anchor::TOP_RIGHT);
    content.SetPivot(sideways ? Anchor::LEFT : Anchor::TOP);

    GridLayout& grid = content.Add<GridLayout>(columns, Vec2{spacing, spacing});
    grid.padding = {LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING};
    grid.fitWidth = sideways;
    grid.fitHeight = !sideways;

    ScrollView& view = window.Add<ScrollView>();
    view.content = &content;
    view.horizontal = sideways;
    view.vertical = !sideways;
    return {view, content, grid};
}

Object& AddGrid(Object& parent, const Spot& spot, int columns, float spacing) {
    return AddGroup(parent, "Grid", spot).Add<GridLayout>(columns, Vec2{spacing, spacing}).Owner();
}

InputField& AddInputField(Object& parent, std::string name, std::string placeholder, const Spot& spot) {
    constexpr Spot LINE = Fill(24, 4, 24, 4);
    constexpr TextStyle TYPED{.size = 32, .outlined = false, .alignment = Anchor::LEFT};
    Object& box = AddPanel(parent, "well", spot);
    box.name = std::move(name);
    InputField& field = box.Add<InputField>();
    // Both labels share one spot and alignment, so typed text starts where the placeholder did.
    field.placeholder = &AddLabel(box, std::move(placeholder), LINE, TYPED.Tinted(MUTED.WithAlpha(0.7f)));
    field.label = &AddLabel(box, "", LINE, TYPED);
    return field;
}

} // namespace Pellbolt::Theme
