#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One character of a text, in the colour that its tags give it.
struct RichCharacter {
    char32_t character = 0;
    Color color;
    bool isColored = false;
};

// Reads the tags <color=#hex>, <color=name>, <#hex> and </color>, and drops <b> and </b>, since all our lettering is
// bold. Anything else in angle brackets is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

// The text without its tags.
std::string StripTags(std::string_view text);

} // namespace Engine
