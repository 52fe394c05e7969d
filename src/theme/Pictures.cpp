/*
 * Builds the theme's pictures, panels and figures as children of a given parent. Objects are made
 * through AddGroup, and those with a sprite through AddPicture, which names them after it and
 * settles their size. The functions on top add only what sets them apart, such as aspect, tint,
 * touch or a Spinner.
 */
#include "theme/Pictures.h"

#include "engine/assets/Sprites.h"
#include "engine/ui/GridLayout.h"
#include "theme/parts/Spinner.h"

#include <fmt/format.h>

#include <array>

using namespace Engine;

namespace Pellbolt::Theme {
namespace {

// The width of the widest screen, so that the wall reaches both its sides; at 720 it hangs over by
// 225 on each.
constexpr float BACKDROP_WIDTH = 1170;
constexpr float SUNBURST_DEGREES_PER_SECOND = -18;
// A portrait is 128 wide in a frame of 148.
constexpr float PORTRAIT_MARGIN = 10.0f / 148;

} // namespace

Object& AddGroup(Object& parent, std::string name, const Spot& spot) {
    return spot.ApplyTo(parent.AddChild(std::move(name)));
}

Image& AddPicture(Object& parent, std::string_view sprite, const Spot& spot) {
    Object& object = AddGroup(parent, std::string(sprite.empty() ? "Picture" : sprite), spot);
    Image& image = object.Add<Image>(sprite.empty() ? nullptr : Sprites::Get(sprite));
    // Only a spot with a single anchor point and no size takes the sprite's own. Fill() has a zero
    // size too, but its anchors differ and it must stay stretched.
    if (spot.anchorMin == spot.anchorMax && spot.size == Vec2{})
        image.SetNativeSize();
    return image;
}

Image& AddIcon(Object& parent, std::string_view sprite, const Spot& spot) {
    Image& image = AddPicture(parent, sprite, spot);
    image.preserveAspect = true;
    return image;
}

Object& AddPanel(Object& parent, std::string_view sprite, const Spot& spot) {
    return AddPicture(parent, sprite, spot).Owner();
}

Object& AddBubble(Object& parent, const Spot& spot, float tailX) {
    Object& bubble = AddPanel(parent, "bubble", spot);
    // The zero size gives the tail its sprite's own, and its centre lies 9.5 below the bubble's
    // bottom edge.
    AddPicture(bubble, "bubble_tail", At(Anchor::BOTTOM, tailX, -9.5f, 0, 0));
    return bubble;
}

Image& AddShade(Object& parent, Color color) {
    Image& shade = AddGroup(parent, "Shade").Add<Image>();
    shade.color = color;
    // This flag, not the colour, is what stops touches, so a clear shade needs it as well.
    shade.catchesPointer = true;
    return shade;
}

Image& AddBackdrop(Object& parent) {
    Image& wall = AddPicture(parent, "backdrop", {Anchor::BOTTOM, Anchor::TOP, {}, {BACKDROP_WIDTH, 0}});
    wall.catchesPointer = true;
    return wall;
}

Image& AddGlow(Object& parent, const Spot& spot, Color color) {
    Image& glow = AddPicture(parent, "glow", spot);
    glow.color = color;
    return glow;
}

Image& AddSunburst(Object& parent, const Spot& spot, Color color) {
    Image& rays = AddPicture(parent, "sunburst", spot);
    rays.color = color;
    rays.Owner().Add<Spinner>(SUNBURST_DEGREES_PER_SECOND);
    return rays;
}

Skeleton& AddFigure(Object& parent, std::string_view figure, const Spot& spot, float scale,
                    std::string_view animation) {
    Object& object = AddGroup(parent, std::string(figure.empty() ? "Figure" : figure), spot);
    object.SetScale(scale);
    Skeleton& skeleton = object.Add<Skeleton>(figure.empty() ? nullptr : Skeletons::Get(figure));
    if (!animation.empty())
        skeleton.Play(animation, true);
    return skeleton;
}

Skeleton& AddNotice(Object& parent) {
    return AddFigure(parent, "notice", At(Anchor::TOP_RIGHT, -12, -12, 0, 0), 0.85f, "notif_1");
}

Avatar AddAvatar(Object& parent, const Spot& spot, std::string_view portrait, int rarity) {
    // The margin is a share of the frame, so the portrait scales with it: in a frame of 296 it is
    // 20 and the portrait 256.
    constexpr Spot INSIDE{{PORTRAIT_MARGIN, PORTRAIT_MARGIN}, {1 - PORTRAIT_MARGIN, 1 - PORTRAIT_MARGIN}, {}, {}};
    Object& root = AddGroup(parent, "Avatar", spot);
    return {root, AddPicture(root, fmt::format("rarity_bg_{}", rarity), Fill()), AddIcon(root, portrait, INSIDE),
            AddPicture(root, fmt::format("rarity_border_{}", rarity), Fill())};
}

std::vector<Image*> AddStars(Object& parent, const Spot& spot, int count, int lit) {
    Object& row = AddGroup(parent, "Stars", spot);
    // Read from the placed row, because the spot's own size may be only a surplus over its
    // anchors.
    const float side = row.Size().y;
    std::vector<Image*> stars;
    for (int index = 0; index < count; ++index)
        stars.push_back(&AddIcon(row, index < lit ? "common_2" : "common_1", At(0, 0, side, side)));
    // Until the grid spreads them, the stars all lie on the row's centre.
    row.Add<GridLayout>(GridLayout::ROW);
    return stars;
}

std::string SpriteName(std::string_view family, Hue hue) {
    // The order must match Hue's values, which serve as indices; at() throws for one beyond these
    // names.
    constexpr std::array NAMES{"green", "gold", "blue", "red", "purple", "grey"};
    return fmt::format("{}_{}", family, NAMES.at(static_cast<std::size_t>(hue)));
}

} // namespace Pellbolt::Theme
