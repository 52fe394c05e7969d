/*
 * Splits marked-up text into coloured characters, or strips the markup. Both public functions walk
 * the text from the front and offer the rest of it to TakeTag at each step. What it refuses is
 * taken as ordinary text, so a lone '<' survives. Open colours form a stack, whose top colours the
 * next character.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>
#include <optional>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff5252},    {"green", 0x6fe04a}, {"blue", 0x58a8ff},
    {"yellow", 0xffe03c}, {"orange", 0xff9d2e}, {"purple", 0xc07bff}, {"cyan", 0x5fe1ff},  {"grey", 0xa8a8b4},
};

// Accepts a name, #rrggbb or #rrggbbaa, with or without double quotes. For #ff525280 the upper
// digits give the colour ff5252 and the last two an alpha of 128/255.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    for (const auto& [name, hex] : NAMED_COLORS)
        if (text == name)
            return Color::Rgb(hex);
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // The parse has to reach the end, so a stray character after the digits is refused. The
    // lengths below turn away a bare '#' and numbers too long to fit.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 9)
        return Color::Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
    return text.size() == 7 ? std::optional(Color::Rgb(hex)) : std::nullopt;
}

// Takes a tag off the front of the text, if it begins with one that is known.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    // When this returns false the text is untouched, so the caller can still read the '<' itself.
    const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos)
        return false;
    const std::string_view tag = text.substr(1, close - 1);
    constexpr std::string_view OPENING = "color=";
    if (tag == "/color") {
        // A closing tag with no colour open is dropped without effect.
        if (!colors.empty())
            colors.pop_back();
    } else if (tag != "b" && tag != "/b") {
        const bool spelledOut = tag.starts_with(OPENING);
        const auto color = ParseColor(spelledOut ? tag.substr(OPENING.size()) : tag);
        // A bare name such as <red> is no tag; names need the "color=" form.
        if (!color || !(spelledOut || tag.starts_with('#')))
            return false;
        colors.push_back(*color);
    }
    text.remove_prefix(close + 1);
    return true;
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty())
        if (!TakeTag(text, colors))
            characters.push_back({Utf8::Take(text), colors.empty() ? WHITE : colors.back(), !colors.empty()});
    return characters;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty())
        if (!TakeTag(text, colors)) {
            // Copying single bytes is enough, since '<' never occurs inside a multi-byte UTF-8
            // character.
            plain += text.front();
            text.remove_prefix(1);
        }
    return plain;
}

} // namespace Engine
