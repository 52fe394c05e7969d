/*
 * Converts bytes to Base64 text and back by passing them through a small bit buffer. Both
 * directions append at the low end and take finished groups from the top of the bits still
 * pending.
 */
#include "core/save/Base64.h"

namespace Lumafen::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';

} // namespace

std::string Encode(const Bytes& bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        // Bits already written are never cleared; masking hides them and further shifts push them
        // out.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += ALPHABET[bits >> (bitCount - 6) & 0x3f];
    }
    // Two or four leftover bits are filled with zeros on the right: the single byte 0x4D gives
    // "TQ==".
    if (bitCount > 0)
        text += ALPHABET[bits << (6 - bitCount) & 0x3f];
    while (text.size() % 4 != 0)
        text += PADDING;
    return text;
}

std::optional<Bytes> Decode(std::string_view text) {
    // A server's reply may well end in a line break.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    if (text.size() % 4 != 0)
        return std::nullopt;
    // At most two padding signs are removed. A third stays and fails the alphabet lookup.
    for (int i = 0; i < 2 && text.ends_with(PADDING); ++i)
        text.remove_suffix(1);

    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const std::size_t value = ALPHABET.find(c);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount - 8)));
    }
    return bytes;
}

} // namespace Lumafen::Base64
