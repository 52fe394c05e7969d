#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

// A text broken into lines, measured in ems from its top left.
struct TextLayout {
    struct Letter {
        RichCharacter rich;
        float x = 0;
        std::size_t line = 0;
    };

    // Breaks at line feeds, and between words where a line would pass `width`.
    static TextLayout Of(const std::vector<RichCharacter>& text, Font& font, float width);

    Vec2 Size() const;

    std::vector<Letter> letters;
    std::vector<float> lineWidths;
};

} // namespace Engine
