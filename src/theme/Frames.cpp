/*
 * Builds the two frames that screens are filled into: a popup around a central panel, and a full
 * page under a header. Both stretch the root first, then add the background before what lies over
 * it. The returned Frame holds the body to fill; for a popup this is the panel, for a page the
 * root itself.
 */
#include "theme/Frames.h"

#include "theme/Buttons.h"
#include "theme/Pictures.h"
#include "theme/Widgets.h"
#include "theme/parts/PopIn.h"

using namespace Engine;

namespace Pellbolt::Theme {

Frame AddPopup(Object& root, const PopupOptions& options) {
    constexpr float WIDEST_RIBBON = 540;
    constexpr float RIBBON_MARGIN = 70;
    root.Stretch();
    if (options.catchTouches)
        AddShade(root, CLEAR);

    Image& panel = AddPicture(root, "panel", At(0, 0, options.size.x, options.size.y));
    // Touches on the panel itself stop there, even when no shade was added behind it.
    panel.catchesPointer = true;
    // Title and close stay null when the options leave them out, so callers have to check before
    // using them.
    Frame frame{panel.Owner(), nullptr, nullptr};
    if (options.title) {
        // A panel 640 wide gets a ribbon of 500; one 800 wide would get 660 and is held at 540.
        const float width = std::min(options.size.x - 2 * RIBBON_MARGIN, WIDEST_RIBBON);
        frame.title = &AddRibbon(frame.body, *options.title, At(Anchor::TOP, 0, -14, width, 104));
    }
    if (!options.closeButton.empty())
        frame.close = &AddRoundButton(frame.body, options.closeButton, "icon_close",
                                      At(Anchor::TOP_RIGHT, -26, -22, 84, 84), Hue::Red);
    // Added to the panel and not to the root, so the shade is no part of what it acts on.
    frame.body.Add<PopIn>();
    return frame;
}

Frame AddPage(Object& root, std::string title, std::string backButton) {
    root.Stretch();
    AddBackdrop(root);
    // The middle lies half the header's height below the top, so its upper edge meets the page's.
    Object& header = AddGroup(root, "Header", Across(Anchor::TOP, -HEADER_HEIGHT / 2, HEADER_HEIGHT));
    // The strip's upper edge stays beyond the screen.
    AddPanel(header, "strip", Fill(0, -12, 0, 0));
    return {root, &AddLabel(header, std::move(title), At(Anchor::LEFT, 242, 2, 230, 70), TITLE.Sized(42).Left()),
            &AddIconButton(header, std::move(backButton), "icon_back", At(Anchor::LEFT, 64, -3, 96, 96), Hue::Red)};
}

} // namespace Pellbolt::Theme
