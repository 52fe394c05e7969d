#pragma once

#include "theme/Labels.h"

#include <optional>

namespace Utilities {
class JustButton;
}

namespace Pellbolt::Theme {

struct PopupOptions {
    Engine::Vec2 size;
    // Without one there is no ribbon.
    std::optional<std::string> title = {};
    // The name of the close button; without one there is none.
    std::string closeButton = {};
    // Keeps touches beside the popup from reaching the dim layer, which would close it.
    bool catchTouches = false;
};

struct Frame {
    Engine::Object& body;         // the parent of the screen's own widgets
    Engine::Label* title;         // null without one
    Utilities::JustButton* close; // likewise
};

// Makes `root` fill the screen and puts a framed panel in its middle that springs open. Keep widgets 40 from the
// body's sides and bottom, and 80 from its top under a ribbon. At most 680 wide.
Frame AddPopup(Engine::Object& root, const PopupOptions& options);

inline constexpr float HEADER_HEIGHT = 130;

// Makes `root` a screen that hides the battle: the backdrop, and a header with a back button and the title at its left.
// The body is the whole screen. The header's right half is free for counters.
Frame AddPage(Engine::Object& root, std::string title, std::string backButton);

} // namespace Pellbolt::Theme
