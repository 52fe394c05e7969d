/*
 * Converts between UTF-8 bytes and code points, relying on continuation bytes having 10 as their
 * top bits.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading ones is the length of the sequence: 0 for ASCII, 2 to 4 for a lead
    // byte. A 1 marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it begins the next character.
        if (text.empty() || !IsContinuation(text.front()))
            return '?';
        // For the bytes c3 a9 this gives 3 << 6 | 0x29, which is e9.
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::size_t Length(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

void Append(std::string& text, char32_t character) {
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast to char keeps the low byte, which is c0, e0 or f0 for one, two or three trailing
    // bytes.
    const unsigned marker = trailing == 0 ? 0 : 0xff80U >> trailing;
    text += static_cast<char>(marker | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace Engine::Utf8
