#include "toolkit/text/StringExtension.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <locale>

using namespace Engine;

namespace Utilities::StringExtension {
namespace {

using Letters = std::ctype<wchar_t>;

// The same rules whatever the user's language.
const Letters& Rules() {
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<Letters>(unicode);
}

std::wstring Decode(std::string_view text) {
    std::wstring characters;
    while (!text.empty())
        characters += static_cast<wchar_t>(Utf8::Take(text));
    return characters;
}

std::string Encode(std::wstring_view characters) {
    std::string text;
    for (const wchar_t character : characters)
        Utf8::Append(text, character);
    return text;
}

std::wstring DecodeLower(std::string_view text) {
    std::wstring characters = Decode(text);
    Rules().tolower(characters.data(), characters.data() + characters.size());
    return characters;
}

} // namespace

std::string ToUpper(std::string_view text) {
    std::wstring characters = Decode(text);
    Rules().toupper(characters.data(), characters.data() + characters.size());
    return Encode(characters);
}

std::string ToLower(std::string_view text) {
    return Encode(DecodeLower(text));
}

std::string ToSentenceCase(std::string_view text) {
    std::wstring characters = DecodeLower(text);
    wchar_t lastMark = 0;
    bool afterSpace = false;
    for (wchar_t& character : characters) {
        const bool isSpace = Rules().is(Letters::space, character);
        const bool opensText = &character == characters.data() && character >= 'a' && character <= 'z';
        if (opensText || (lastMark == '.' && afterSpace))
            character = Rules().toupper(character);
        if (!isSpace)
            lastMark = character;
        afterSpace = isSpace;
    }
    return Encode(characters);
}

std::string ToCapitalizeEachWord(std::string_view text) {
    const auto isLetter = [](wchar_t each) { return Rules().is(Letters::alpha, each); };
    const auto isLower = [](wchar_t each) { return Rules().is(Letters::lower, each); };
    const auto continuesWord = [](wchar_t each) { return each == '\'' || Rules().is(Letters::alnum, each); };

    std::wstring characters = Decode(text);
    wchar_t* const end = characters.data() + characters.size();
    for (wchar_t* word = std::find_if(characters.data(), end, isLetter); word != end;) {
        wchar_t* const wordEnd = std::find_if_not(word, end, continuesWord);
        if (std::any_of(word, wordEnd, isLower)) {
            Rules().tolower(word, wordEnd);
            *word = Rules().toupper(*word);
        }
        word = std::find_if(wordEnd, end, isLetter);
    }
    return Encode(characters);
}

} // namespace Utilities::StringExtension
