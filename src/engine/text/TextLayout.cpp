/*
 * Places letters word by word with a pen that moves in ems, and records the width of each line as
 * it goes.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine {

TextLayout TextLayout::Of(const std::vector<RichCharacter>& text, Font& font, float width) {
    const auto isBlank = [](const RichCharacter& each) { return each.character <= ' '; };
    TextLayout layout{.lineWidths = {0}};
    float pen = 0;
    const auto breakLine = [&] {
        layout.lineWidths.push_back(0);
        pen = 0;
    };
    for (auto next = text.begin(); next != text.end();) {
        if (isBlank(*next)) {
            // Other blanks, control characters included, are as wide as a space. They move the pen
            // but not the line's width, so trailing ones do not count.
            if ((next++)->character == '\n')
                breakLine();
            else
                pen += font.Advance(' ');
            continue;
        }
        const auto wordEnd = std::find_if(next, text.end(), isBlank);
        float wordWidth = 0;
        for (auto each = next; each != wordEnd; ++each)
            wordWidth += font.Advance(each->character);
        // The first word of a line never wraps, so one wider than the limit overhangs instead of
        // leaving an empty line.
        if (layout.lineWidths.back() > 0 && pen + wordWidth > width)
            breakLine();
        for (; next != wordEnd; ++next) {
            layout.letters.push_back({*next, pen, layout.lineWidths.size() - 1});
            pen += font.Advance(next->character);
        }
        layout.lineWidths.back() = pen;
    }
    return layout;
}

Vec2 TextLayout::Size() const {
    // There is at least one line even for an empty text, so the maximum exists.
    return {std::ranges::max(lineWidths), static_cast<float>(lineWidths.size()) * Font::LINE_HEIGHT};
}

} // namespace Engine
