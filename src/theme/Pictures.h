#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "theme/Colors.h"
#include "theme/Spot.h"

// Sprites are given by name; assets/README.md lists the theme's. An empty name leaves the sprite to be set later.
namespace Pellbolt::Theme {

// An empty object, to hold widgets that move or hide together.
Engine::Object& AddGroup(Engine::Object& parent, std::string name, const Spot& spot = Fill());

// Stretched over its spot. A spot without a size takes the sprite's own.
Engine::Image& AddPicture(Engine::Object& parent, std::string_view sprite, const Spot& spot);
// As large as fits without distortion, whichever sprite it is given later.
Engine::Image& AddIcon(Engine::Object& parent, std::string_view sprite, const Spot& spot);
// A nine-slice to put widgets on: "panel", "well", "card", "pill", "toast", "strip" and so on.
Engine::Object& AddPanel(Engine::Object& parent, std::string_view sprite, const Spot& spot);
// A speech bubble whose tail points down, that far from its middle.
Engine::Object& AddBubble(Engine::Object& parent, const Spot& spot, float tailX = 0);

// Covers the parent and keeps every touch from what lies beneath. Engine::CLEAR only does the latter.
Engine::Image& AddShade(Engine::Object& parent, Engine::Color color = SHADE);
// The wall behind a screen that hides the battle. It catches touches too.
Engine::Image& AddBackdrop(Engine::Object& parent);

Engine::Image& AddGlow(Engine::Object& parent, const Spot& spot, Engine::Color color = GOLD);
// Slowly turning rays, to stand behind a reward.
Engine::Image& AddSunburst(Engine::Object& parent, const Spot& spot, Engine::Color color = GOLD);

// A figure standing on the spot's centre, looping the animation if one is named.
Engine::Skeleton& AddFigure(Engine::Object& parent, std::string_view figure, const Spot& spot, float scale = 1,
                            std::string_view animation = {});
// A wiggling "!" on the parent's top right corner. It plays "notif_1"; "notif_2" is a hopping green arrow.
Engine::Skeleton& AddNotice(Engine::Object& parent);

struct Avatar {
    Engine::Object& root;
    Engine::Image& background;
    Engine::Image& icon;
    Engine::Image& border;
};

// A portrait in the frame of a rarity from 1 to 4. The three pictures follow the square spot; their own size is 148.
Avatar AddAvatar(Engine::Object& parent, const Spot& spot, std::string_view portrait = {}, int rarity = 1);

// A centred row of stars as tall as the spot, of which the first `lit` are on.
std::vector<Engine::Image*> AddStars(Engine::Object& parent, const Spot& spot, int count, int lit = 0);

// The sprite of a family in one colour: ("button", Hue::Green) is "button_green".
std::string SpriteName(std::string_view family, Hue hue);

} // namespace Pellbolt::Theme
