/*
 * Reads a settings file as one flat JSON object, and keeps what it can of a damaged one. A single
 * position moves through the text: members are read one after another, sound values go into the
 * entries, and each loss adds a line to the problems. When the end of a value cannot be told, a
 * flag makes the member reader search for the next key. Nothing is thrown for bad input, and a
 * reader is good for one reading, as its result is moved out.
 */
#include "engine/device/system/SettingsText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace Engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first byte tells the length and each later one carries six bits. For example, 0xE9 lies
// below 0x800 and becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Walks one flat JSON object, forgiving what it can.
class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    SettingsText Read() {
        SkipSpace();
        if (!Take('{')) {
            mResult.problems.push_back("it is not a set of keys and values");
            return std::move(mResult);
        }
        // Every turn takes at least one character or ends the loop, so damaged text cannot hold it
        // up. Reaching the end without a brace is a problem, but the entries read so far are kept.
        while (true) {
            SkipSpace();
            if (AtEnd()) {
                mResult.problems.push_back("it ends before its last brace");
                break;
            }
            if (Take('}')) {
                SkipSpace();
                if (!AtEnd())
                    mResult.problems.push_back(fmt::format("there is more after its end, at byte {}", mAt));
                break;
            }
            // Commas are passed over and never demanded: {"a":1 "b":2,,} gives two entries and no
            // problem.
            if (Take(','))
                continue;
            ReadMember();
        }
        return std::move(mResult);
    }

private:
    void ReadMember() {
        // Kept for the message, since reading the key may have moved on before the slip was met.
        const std::size_t start = mAt;
        std::optional<std::string> key = ReadString();
        SkipSpace();
        if (!key || !Take(':')) {
            mResult.problems.push_back(fmt::format("it cannot be read from byte {}", start));
            Resynchronise();
            return;
        }
        SkipSpace();
        // A key that comes twice keeps its last sound value; if the second value is dropped, the
        // first one stays.
        if (std::optional<std::string> value = ReadValue(*key))
            mResult.entries[*key] = std::move(*value);
        else if (std::exchange(mLost, false))
            Resynchronise();
    }

    // Gives the value as bare text, without its kind: true and "true" yield the same entry, and
    // null is kept as the word. When nothing is returned, the problem has been noted already.
    std::optional<std::string> ReadValue(const std::string& key) {
        if (!AtEnd() && mText[mAt] == '"') {
            std::optional<std::string> text = ReadString();
            if (!text) {
                Drop(key, "is cut short or holds a character that a text may not");
                mLost = true;
            }
            return text;
        }
        if (!AtEnd() && (mText[mAt] == '[' || mText[mAt] == '{')) {
            // Skipped before it is reported, so that the keys inside are not taken for settings.
            SkipStructure();
            Drop(key, "is a list or a record, which the settings do not keep");
            return std::nullopt;
        }
        const std::size_t start = mAt;
        // The word ends only at a space, a comma or a closing brace, so a slip such as 12abc is
        // dropped as a whole. An empty word, as in {"a":}, is dropped too.
        while (!AtEnd() && !IsSpace(mText[mAt]) && mText[mAt] != ',' && mText[mAt] != '}')
            ++mAt;
        const std::string word(mText.substr(start, mAt - start));
        if (word == "true" || word == "false" || word == "null" || IsFiniteNumber(word))
            return word;
        Drop(key, "is no text, number or truth value that the settings keep");
        return std::nullopt;
    }

    void Drop(const std::string& key, std::string_view why) {
        mResult.problems.push_back(fmt::format("the value of \"{}\" {}, and was dropped", key, why));
    }

    // Checks the JSON form by hand, because strtod alone would also take such words as "inf",
    // "0x10" or "+1".
    static bool IsFiniteNumber(const std::string& word) {
        std::size_t at = word.starts_with('-') ? 1 : 0;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < word.size() && IsDigit(word[at]))
                ++at;
            return at > from;
        };
        // The digits are tested first, so the index after them is within the word. A leading zero
        // must stand alone: "0" and "-0.5" pass, "07" does not.
        if (!digits() || (word[word.starts_with('-') ? 1 : 0] == '0' && at > (word.starts_with('-') ? 2u : 1u)))
            return false;
        if (at < word.size() && word[at] == '.' && (++at, !digits()))
            return false;
        if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
            ++at;
            if (at < word.size() && (word[at] == '+' || word[at] == '-'))
                ++at;
            if (!digits())
                return false;
        }
        // Nothing may follow the number, and one too large for a double, such as 1e999, counts as
        // infinite and is refused.
        return at == word.size() && std::isfinite(std::strtod(word.c_str(), nullptr));
    }

    // A text in quotes, with its escapes undone; nothing when it is not one, or is cut short.
    std::optional<std::string> ReadString() {
        if (!Take('"'))
            return std::nullopt;
        std::string text;
        while (!AtEnd()) {
            const char c = mText[mAt++];
            if (c == '"')
                return text;
            // JSON wants control characters escaped. A raw line break therefore ends the attempt,
            // which also stops a text with no closing quote from running on through later lines.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (AtEnd())
                return std::nullopt;
            switch (const char escaped = mText[mAt++]) {
            case '"':
            case '\\':
            case '/':
                text += escaped;
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u': {
                const std::optional<char32_t> code = ReadHex();
                if (!code)
                    return std::nullopt;
                AppendUtf8(text, IsSurrogate(*code) ? WithLowHalf(*code) : *code);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static bool IsSurrogate(char32_t code) { return code >= 0xD800 && code < 0xE000; }

    // The character of a high surrogate and the low one whose escape follows. A half alone is no character, and
    // becomes the replacement character; what follows it is read as it stands.
    char32_t WithLowHalf(char32_t high) {
        // Remembered from just behind the high half, to return to when no low half follows.
        const std::size_t at = mAt;
        if (high < 0xDC00 && Take('\\') && Take('u'))
            if (const std::optional<char32_t> low = ReadHex(); low && *low >= 0xDC00 && *low < 0xE000)
                return 0x10000 + ((high - 0xD800) << 10) + (*low - 0xDC00);
        // Whatever was tried is given back, so an escape that is no low half is read again as
        // itself.
        mAt = at;
        return 0xFFFD;
    }

    std::optional<char32_t> ReadHex() {
        if (mText.size() - mAt < 4)
            return std::nullopt;
        char32_t code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = mText[mAt++];
            // Setting bit 0x20 turns capital letters into small ones, so both "E9" and "e9" are
            // read.
            const int value = IsDigit(c)                               ? c - '0'
                              : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                       : -1;
            if (value < 0)
                return std::nullopt;
            code = code * 16 + value;
        }
        return code;
    }

    // Past a list or record, minding the texts in it.
    void SkipStructure() {
        // Starts on the opening bracket, which brings the depth to 1. Brackets and braces share
        // one count, so a pair that does not match still closes.
        int depth = 0;
        do {
            const char c = mText[mAt];
            if (c == '"') {
                // Brackets within a text do not count. If the text is broken, the depth can no
                // longer be relied on.
                if (!ReadString()) {
                    mLost = true;
                    return;
                }
                continue;
            }
            depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0;
            ++mAt;
        } while (depth > 0 && !AtEnd());
        mLost |= depth > 0;
    }

    // On to the next comma that a key in quotes follows, which is where the next member begins.
    void Resynchronise() {
        while (!AtEnd()) {
            if (mText[mAt++] != ',')
                continue;
            // Looks ahead without moving, so the position stays just behind the comma. In
            // {"a":"x\q, y","b":1} the comma before y is passed over, and reading resumes at "b".
            std::size_t next = mAt;
            while (next < mText.size() && IsSpace(mText[next]))
                ++next;
            if (next < mText.size() && mText[next] == '"')
                return;
        }
    }

    bool AtEnd() const { return mAt >= mText.size(); }
    bool Take(char c) {
        if (AtEnd() || mText[mAt] != c)
            return false;
        ++mAt;
        return true;
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(mText[mAt]))
            ++mAt;
    }

    std::string_view mText;
    std::size_t mAt = 0;
    // Where a value ended could not be told, so the next member must be looked for.
    bool mLost = false;
    SettingsText mResult;
};

} // namespace

SettingsText ReadSettingsText(std::string_view text) {
    return Reader(text).Read();
}

} // namespace Engine
