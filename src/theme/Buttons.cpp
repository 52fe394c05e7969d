/*
 * Builds the theme's buttons, tabs and switches from a picture that carries the widget, with
 * lettering or icons added as its children. Colored buttons go through AddColoredFace, which also
 * gives them a grey sprite; the others start from AddFace. Most sizes inside a button are shares
 * of its height, read once while it is built, so a later resize does not rescale them. The
 * returned references belong to objects under the given parent.
 */
#include "theme/Buttons.h"

#include "engine/assets/Sprites.h"
#include "theme/Pictures.h"
#include "theme/parts/ButtonMood.h"
#include "toolkit/widgets/CustomToggleSlider.h"
#include "toolkit/widgets/CustomToggleTab.h"
#include "toolkit/widgets/PriceTMPButton.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::Theme {
namespace {

// AddLine and WithIcon give this name to the icon object, and IconOf finds it again by that name.
constexpr auto ICON = "Icon";
// The lip and the shadow lie beneath the face, whose middle is this far above the button's.
constexpr float FACE_RISE = 7;
constexpr float FACE_MARGIN = 18;
constexpr float LARGEST_TEXT = 40;

// Puts the widget on the same object as its picture, and names that object after the button. An
// empty sprite name leaves a picture in a clear color, so the object is still there to be touched
// but shows nothing.
template <class T>
T& AddFace(Object& parent, std::string name, std::string_view sprite, const Spot& spot) {
    Image& face = AddPicture(parent, sprite, spot);
    face.Owner().name = std::move(name);
    if (sprite.empty())
        face.color = CLEAR;
    return face.Owner().Add<T>();
}

template <class T>
T& AddColoredFace(Object& parent, std::string name, std::string_view family, Hue hue, const Spot& spot) {
    T& button = AddFace<T>(parent, std::move(name), SpriteName(family, hue), spot);
    // Taken from the same family as the colored sprite, so the button keeps its shape when it
    // turns grey.
    button.mGreySprite = Sprites::Get(SpriteName(family, Hue::Grey));
    return button;
}

// An icon and a text across the face, at that share of the button's height.
IconText AddLine(Object& face, std::string_view icon, std::string text, float y, float share) {
    // On a face 104 tall, a share of 0.54 gives a line of about 56 and a text of about 38. On one
    // 124 tall, the line is about 67 and the text would be 45.5, so the limit holds it at 40.
    const float height = face.Size().y * share;
    const IconText line =
        AddIconText(face, icon, std::move(text), Across(Anchor::CENTER, FACE_RISE + y, height, FACE_MARGIN),
                    HEADING.Sized(std::min(height * 0.68f, LARGEST_TEXT)));
    line.icon.Owner().name = ICON;
    return line;
}

JustButton& WithIcon(JustButton& button, std::string_view icon, float rise, float share) {
    // The icon is square and measured by the height alone: a button 96 tall with a share of 0.64
    // gets an icon of about 61, however wide it is.
    const float side = button.Owner().Size().y * share;
    AddIcon(button.Owner(), icon, At(0, rise, side, side)).Owner().name = ICON;
    return button;
}

} // namespace

SimpleTMPButton& AddButton(Object& parent, std::string name, std::string text, const Spot& spot, Hue hue,
                           std::string_view icon) {
    auto& button = AddColoredFace<SimpleTMPButton>(parent, std::move(name), "button", hue, spot);
    AddLine(button.Owner(), icon, std::move(text), 0, 0.54f);
    return button;
}

SimpleTMPButton& AddVideoButton(Object& parent, std::string name, std::string text, const Spot& spot) {
    return AddButton(parent, std::move(name), std::move(text), spot, Hue::Blue, "icon_video");
}

PriceTMPButton& AddPriceButton(Object& parent, std::string name, std::string text, std::string_view currency,
                               const Spot& spot, Hue hue) {
    auto& button = AddColoredFace<PriceTMPButton>(parent, std::move(name), "button", hue, spot);
    Object& face = button.Owner();
    const float height = face.Size().y;
    // Has to be read before the text is moved into the label below.
    const bool twoLines = !text.empty();
    // At a height of 124 the label's middle lies about 31 above the button's, in a band about 40
    // tall with lettering of about 28.5.
    AddLabel(face, std::move(text), Across(Anchor::CENTER, FACE_RISE + height * 0.19f, height * 0.32f, FACE_MARGIN),
             HEADING.Sized(height * 0.23f));
    // Under a text the cost moves down and shrinks: at a height of 124 its middle is about 10
    // below the button's, in a line about 45 tall. Alone, it sits in the middle of the face and
    // takes half the height.
    const IconText cost = AddLine(face, currency, "", twoLines ? -height * 0.14f : 0, twoLines ? 0.36f : 0.5f);
    // The button keeps pointers to its cost and currency picture, so these children must not be
    // destroyed before it.
    button.mLabelTMPCost = &cost.label;
    button.mImgCurrency = &cost.icon;
    return button;
}

SimpleTMPButton& AddLinkButton(Object& parent, std::string name, std::string text, const Spot& spot) {
    auto& button = AddFace<SimpleTMPButton>(parent, std::move(name), {}, spot);
    AddLabel(button.Owner(), std::move(text), Fill(), HEADING.Sized(32).Tinted(MUTED));
    return button;
}

JustButton& AddIconButton(Object& parent, std::string name, std::string_view icon, const Spot& spot, Hue hue) {
    return WithIcon(AddColoredFace<JustButton>(parent, std::move(name), "button", hue, spot), icon, FACE_RISE, 0.64f);
}

JustButton& AddRoundButton(Object& parent, std::string name, std::string_view icon, const Spot& spot, Hue hue) {
    auto& button = AddColoredFace<JustButton>(parent, std::move(name), "round", hue, spot);
    // The rise follows the size here instead of being FACE_RISE: 4.2 for a button 84 tall.
    return WithIcon(button, icon, button.Owner().Size().y * 0.05f, 0.56f);
}

JustButton& AddPictureButton(Object& parent, std::string name, std::string_view sprite, const Spot& spot) {
    return AddFace<JustButton>(parent, std::move(name), sprite, spot);
}

// Works only for buttons whose icon was named by AddLine or WithIcon. Link and picture buttons get
// no such name from their builders, so asking for their icon throws.
Image& IconOf(const JustButton& button) {
    const Object* icon = button.Owner().FindNamed(ICON);
    if (!icon)
        throw std::logic_error("The button " + button.Owner().name + " has no icon");
    return *icon->Get<Image>();
}

Skeleton& AddShine(JustButton& button) {
    Skeleton& shine = AddFigure(button.Owner(), "button_shine", At(Anchor::TOP_RIGHT, -14, -10, 0, 0), 1, "high_light");
    // The mood gets both the figure and the button's own graphic, which ties the figure's state to
    // the face.
    shine.Owner().Add<ButtonMood>(shine, *button.Graphic());
    return shine;
}

CustomToggleTab& AddTab(Object& parent, std::string name, std::string text, const Spot& spot, ToggleGroup& group) {
    auto& tab = AddFace<CustomToggleTab>(parent, std::move(name), "tab_off", spot);
    tab.txtLabel = &AddLabel(tab.Owner(), std::move(text), Fill(16, 8, 16, 8), HEADING.Sized(32));
    tab.sptActiveBackground = Sprites::Get("tab_on");
    tab.sptInactiveBackground = Sprites::Get("tab_off");
    tab.SetGroup(group);
    return tab;
}

CustomToggleSlider& AddSwitch(Object& parent, std::string name, const Spot& spot) {
    constexpr Vec2 TOUCH_AREA{136, 80};
    constexpr float THROW = 36;
    auto& toggle = AddFace<CustomToggleSlider>(parent, std::move(name), "switch_off", spot);
    Object& track = toggle.Owner();
    // Set after the picture is made, so the touch area can be taller than the drawn track. Keeping
    // the aspect stops the sprite from being stretched to fill it.
    track.SetSize(TOUCH_AREA);
    track.Get<Image>()->preserveAspect = true;
    toggle.sptOnButton = Sprites::Get("switch_on");
    toggle.sptOffButton = Sprites::Get("switch_off");
    // The tick lies left and the cross right, each on the side that the knob leaves free: the knob
    // stands at 36 when on and at -36 when off.
    toggle.onObject = &AddIcon(track, "icon_tick", At(-28, -1, 38, 38)).Owner();
    toggle.offObject = &AddIcon(track, "icon_close", At(28, -1, 34, 34)).Owner();
    toggle.offObject->Get<Image>()->color = MUTED;
    toggle.toggleTransform = &AddPicture(track, "switch_knob", At(0, 0)).Owner();
    toggle.onPosition = {THROW, 0};
    toggle.offPosition = {-THROW, 0};
    // Comes last, once the sprites, marks, knob and positions it may need are all set.
    toggle.Refresh();
    return toggle;
}

} // namespace Pellbolt::Theme
