#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "theme/Colors.h"
#include "theme/Spot.h"

namespace Pellbolt::Theme {

// A kind of lettering. Vary one of those below: `HEADING.Sized(30).Tinted(GOLD).Left()`.
struct TextStyle {
    float size = 0;
    Engine::Color color = Engine::WHITE;
    bool outlined = true;
    bool wrap = false;
    Engine::Vec2 alignment = Engine::Anchor::CENTER;

    constexpr TextStyle Sized(float to) const { return {to, color, outlined, wrap, alignment}; }
    constexpr TextStyle Tinted(Engine::Color to) const { return {size, to, outlined, wrap, alignment}; }
    constexpr TextStyle Wrapped() const { return {size, color, outlined, true, alignment}; }
    constexpr TextStyle Aligned(Engine::Vec2 to) const { return {size, color, outlined, wrap, to}; }
    constexpr TextStyle Left() const { return Aligned(Engine::Anchor::LEFT); }
    constexpr TextStyle Right() const { return Aligned(Engine::Anchor::RIGHT); }

    Engine::Label& ApplyTo(Engine::Label& label) const;
};

inline constexpr TextStyle TITLE{.size = 48};
inline constexpr TextStyle HEADING{.size = 36};
inline constexpr TextStyle NUMBER{.size = 40, .color = GOLD};
inline constexpr TextStyle CAPTION{.size = 24};
// Sentences on a panel, and in a speech bubble.
inline constexpr TextStyle BODY{.size = 30, .outlined = false, .wrap = true};
inline constexpr TextStyle SPEECH = BODY.Tinted(INK);

// Text that does not fit its spot shrinks.
Engine::Label& AddLabel(Engine::Object& parent, std::string text, const Spot& spot, const TextStyle& style = HEADING);

struct IconText {
    Engine::Object& root;
    Engine::Image& icon;
    Engine::Label& label;
};

// An icon as tall as the spot with a text after it. They stay centred together as the text changes or the icon hides.
IconText AddIconText(Engine::Object& parent, std::string_view icon, std::string text, const Spot& spot,
                     const TextStyle& style = HEADING);

// A dark pill with an icon over its left end, for a balance or a countdown. About 52 tall.
IconText AddCounter(Engine::Object& parent, std::string_view icon, std::string text, const Spot& spot);

} // namespace Pellbolt::Theme
