/*
 * Shows one option of the tooltip layer as a row with icon, text and amount. Build creates the
 * widgets once. UpdateContent then fills them for whichever index the scroll list assigns, reading
 * the option from the UITooltips found above it in the scene.
 */
#include "screens/main/tooltips/UITooltipOption.h"

#include "screens/main/tooltips/UITooltips.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr Color ODD_ROW = Color::Rgb(0x09223b);
constexpr Color EVEN_ROW = Color::Rgb(0x0d2e4f);

} // namespace

UITooltipOption& UITooltipOption::Build(Object& object) {
    object.SetActive(false);
    object.SetSize(SIZE);
    auto& row = object.Add<UITooltipOption>();
    row.btnSelect = &AddPictureButton(object, "btnSelect", "rounded", Fill());
    Object& face = row.btnSelect->Owner();
    row.imgIcon = &AddIcon(face, {}, At(Anchor::LEFT, 52, 0, 72, 72));
    row.imgFragmentIcon = &AddIcon(face, "icon_perk", At(Anchor::LEFT, 80, -24, 32, 32));
    row.txtDescription = &AddLabel(face, "", Fill(104, 8, 104, 8), BODY.Sized(26).Left());
    row.txtValue = &AddLabel(face, "", At(Anchor::RIGHT, -56, 0, 80, 48), NUMBER.Sized(30).Right());
    return row;
}

void UITooltipOption::UpdateContent(int index, bool force) {
    // Skips needless work, but a new option list can reuse the same index, which is when force is
    // needed.
    if (index == mIndex && !force)
        return;
    mIndex = index;
    UITooltips* layer = Owner().FindAbove<UITooltips>();
    const UITooltips::Option& option = layer->GetOption(index);

    // The row is reused, so the handler of the option it showed before has to go.
    btnSelect->onClick.Clear();
    // Holds its own copy of the action, since the layer's list may be replaced while it runs.
    btnSelect->onClick.Add([layer, onSelect = option.onSelect] {
        if (onSelect)
            onSelect();
        layer->HideOptionsToolTip();
    });
    btnSelect->img()->color = index % 2 != 0 ? ODD_ROW : EVEN_ROW;
    imgIcon->sprite = option.imgIcon;
    // A negative value means no amount, while 0 still shows as x0.
    txtValue->text = option.value < 0 ? "" : fmt::format("x{}", option.value);
    txtDescription->text = option.content;
    txtDescription->wrap = option.enableWordWrapping;
    // The badge depends on the wording: the text must contain "Fragment" with a capital F.
    imgFragmentIcon->SetActive(option.content.find("Fragment") != std::string::npos);
}

} // namespace Pellbolt::UI
