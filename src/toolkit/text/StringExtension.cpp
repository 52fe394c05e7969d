/*
 * Changes the letter case of UTF-8 texts in three steps: decode into whole characters, map them
 * through LetterCase, encode again. Working on bytes instead would break letters outside ASCII.
 * Each character maps to exactly one other, so their number stays the same, though the length in
 * bytes may differ.
 */
#include "toolkit/text/StringExtension.h"

#include "engine/text/Utf8.h"
#include "toolkit/text/LetterCase.h"

#include <algorithm>

using namespace Engine;

namespace Utilities::StringExtension {
namespace {

using namespace LetterCase;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += Utf8::Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Utf8::Append(text, character);
    return text;
}

void Lower(char32_t* first, char32_t* last) {
    std::transform(first, last, first, LowerOf);
}

std::u32string DecodeLower(std::string_view text) {
    std::u32string characters = Decode(text);
    Lower(characters.data(), characters.data() + characters.size());
    return characters;
}

} // namespace

std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), UpperOf);
    return Encode(characters);
}

std::string ToLower(std::string_view text) {
    return Encode(DecodeLower(text));
}

// Everything is lowered first, then single letters are raised. `lastMark` is the last character
// that was no space, so "one.  two" gives "One.  Two" despite the double space, while "a.b" gives
// "A.b" because no space follows the stop.
std::string ToSentenceCase(std::string_view text) {
    std::u32string characters = DecodeLower(text);
    char32_t lastMark = 0;
    bool afterSpace = false;
    for (char32_t& character : characters) {
        const bool isSpace = IsSpace(character);
        const bool opensText = &character == characters.data() && character >= 'a' && character <= 'z';
        if (opensText || (lastMark == '.' && afterSpace))
            character = UpperOf(character);
        if (!isSpace)
            lastMark = character;
        afterSpace = isSpace;
    }
    return Encode(characters);
}

std::string ToCapitalizeEachWord(std::string_view text) {
    // The apostrophe keeps "don't" one word, which gives "Don't" and not "Don'T". Digits carry a
    // word on as well, but cannot start one.
    const auto continuesWord = [](char32_t each) { return each == '\'' || IsLetter(each) || IsDigit(each); };

    std::u32string characters = Decode(text);
    char32_t* const end = characters.data() + characters.size();
    for (char32_t* word = std::find_if(characters.data(), end, IsLetter); word != end;) {
        char32_t* const wordEnd = std::find_if_not(word, end, continuesWord);
        // Without a small letter the word is left alone: "USA" stays, while "uSA" becomes "Usa".
        if (std::any_of(word, wordEnd, IsLower)) {
            Lower(word, wordEnd);
            *word = UpperOf(*word);
        }
        word = std::find_if(wordEnd, end, IsLetter);
    }
    return Encode(characters);
}

} // namespace Utilities::StringExtension
