/*
 * Takes a command line apart from the front, word by word, with an optional number taken off the
 * back. The unread part is a view into the caller's text, trimmed at both ends after each step, so
 * that text must outlive the object.
 */
#include "play/Words.h"

#include "app/CommandLine.h"

#include <utility>

namespace Play {
namespace {

// The carriage return counts as a blank, so scripts with Windows line ends read the same.
constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For text of blanks only, min turns npos into the full length and leaves nothing; below, npos
    // + 1 wraps to 0, which gives an empty view again.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

} // namespace

Words::Words(std::string_view text) : mRest(Trimmed(text)) {}

std::string Words::Next() {
    if (mRest.empty())
        throw std::runtime_error("an argument is missing");
    const std::string_view word = mRest.substr(0, mRest.find_first_of(BLANKS));
    mRest = Trimmed(mRest.substr(word.size()));
    return std::string(word);
}

double Words::Number() {
    return Pellbolt::ParseNumber<double>(Next());
}

int Words::Integer() {
    return Pellbolt::ParseNumber<int>(Next());
}

std::optional<double> Words::TrailingNumber() {
    const std::size_t gap = mRest.find_last_of(BLANKS);
    // Only digits and dots count, so "-3" stays part of the text.
    if (gap == std::string_view::npos || mRest.find_first_not_of("0123456789.", gap + 1) != std::string_view::npos)
        return std::nullopt;
    const double number = Words(mRest.substr(gap)).Number();
    mRest = Trimmed(mRest.substr(0, gap));
    return number;
}

std::string Words::Rest() {
    if (mRest.empty())
        throw std::runtime_error("an argument is missing");
    const std::string_view rest = std::exchange(mRest, {});
    // The length test keeps a lone quote from serving as both ends. A pair of quotes with nothing
    // between gives an empty text, which cannot be passed otherwise.
    const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

void Words::ExpectEnd() const {
    if (!mRest.empty())
        throw std::runtime_error("\"" + std::string(mRest) + "\" is left over");
}

} // namespace Play
