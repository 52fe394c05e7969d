#pragma once

// The case of single characters, for every alphabet, from tables of our own: a named locale may be missing from the
// system the game runs on.
namespace Utilities::LetterCase {

// A character without another case comes back unchanged.
char32_t UpperOf(char32_t character);
char32_t LowerOf(char32_t character);

// Only letters that have a case count, which are all that case changes can touch.
bool IsLetter(char32_t character);
bool IsLower(char32_t character);
bool IsDigit(char32_t character);
bool IsSpace(char32_t character);

} // namespace Utilities::LetterCase
