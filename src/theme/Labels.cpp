/*
 * Makes text widgets, alone or beside an icon. AddLabel places a group, adds a Label to it and
 * copies a TextStyle's values in, and the two icon functions build on that. AddIconText leaves its
 * layout to an IconRow, while AddCounter sizes its parts once from the pill's height.
 */
#include "theme/Labels.h"

#include "theme/Pictures.h"
#include "theme/parts/IconRow.h"

using namespace Engine;

namespace Pellbolt::Theme {
namespace {

constexpr float OUTLINE_EMS = 0.11f;
constexpr float DROP_EMS = 0.07f;

} // namespace

Label& TextStyle::ApplyTo(Label& label) const {
    label.fontSize = size;
    label.color = color;
    label.weight = outlined ? Weight::Black : Weight::Bold;
    label.outline = outlined ? OUTLINE_EMS : 0;
    label.drop = outlined ? DROP_EMS : 0;
    label.outlineColor = INK;
    label.wrap = wrap;
    label.alignment = alignment;
    return label;
}

Label& AddLabel(Object& parent, std::string text, const Spot& spot, const TextStyle& style) {
    return style.ApplyTo(AddGroup(parent, "Label", spot).Add<Label>(std::move(text)));
}

IconText AddIconText(Object& parent, std::string_view icon, std::string text, const Spot& spot,
                     const TextStyle& style) {
    Object& root = AddGroup(parent, "IconText", spot);
    const IconText row{root, AddIcon(root, icon, Fill()), AddLabel(root, std::move(text), Fill(), style)};
    // IconRow replaces the provisional Fill spots of both parts with centred ones.
    root.Add<IconRow>(row.icon, row.label);
    return row;
}

IconText AddCounter(Object& parent, std::string_view icon, std::string text, const Spot& spot) {
    Object& pill = AddPanel(parent, "pill", spot);
    const float height = pill.Size().y;
    // In a pill 52 tall the icon's box is 62.4 wide and reaches from -15.6 to 46.8, so the text,
    // which starts at 52, clears it.
    return {pill, AddIcon(pill, icon, At(Anchor::LEFT, height * 0.3f, 0, height * 1.2f, height * 1.2f)),
            AddLabel(pill, std::move(text), Fill(height, 0, height * 0.3f, 0), HEADING.Sized(height * 0.58f))};
}

} // namespace Pellbolt::Theme
