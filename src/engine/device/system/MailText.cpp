/*
 * Turns a mail into the text that is sent: headers first, then a blank line, then the body.
 * Subject and body go through the same escaping and differ only in what joins the pieces, so the
 * result is plain ASCII wherever the addresses are.
 */
#include "engine/device/system/MailText.h"

#include "engine/device/Device.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace Engine {
namespace {

// Short enough for a line even when every byte has to be escaped.
constexpr std::size_t BYTES_PER_LINE = 16;

// Refuses spaces and control characters, so no line break in an address can begin a header of its
// own.
bool IsAddress(const std::string& text) {
    return !text.empty() &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == '<' || c == '>'; });
}

// Quoted-printable, in pieces that end between characters and are joined by `lineBreak`.
std::string Quoted(std::string_view text, std::string_view lineBreak) {
    std::string quoted;
    while (!text.empty()) {
        std::size_t length = std::min(text.size(), BYTES_PER_LINE);
        // A byte of the form 10xxxxxx continues a character, so the piece grows until the next one
        // begins. In valid UTF-8 that is at most 19 bytes, or 57 once escaped.
        while (length < text.size() && (text[length] & 0xc0) == 0x80)
            ++length;
        for (const unsigned char c : text.substr(0, length))
            quoted += c < 0x80 && std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("={:02X}", c);
        text.remove_prefix(length);
        if (!text.empty())
            quoted += lineBreak;
    }
    return quoted;
}

std::string Body(std::string_view text) {
    std::string body;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break after it, and the minimum keeps the cut within the
        // text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        body += Quoted(line, "=\r\n") + "\r\n";
    }
    return body;
}

} // namespace

std::optional<std::string> MailText(const Mail& mail) {
    if (!IsAddress(mail.from) || !IsAddress(mail.to) || !std::ranges::all_of(mail.copies, IsAddress))
        return std::nullopt;
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Device::GetClock().Universal()));
    std::string text = fmt::format("Date: {:%d %b %Y %T} +0000\r\nFrom: {}\r\nTo: {}\r\n", now, mail.from, mail.to);
    if (!mail.copies.empty())
        text += fmt::format("Cc: {}\r\n", fmt::join(mail.copies, ", "));
    // Each piece is an encoded word of its own, and the space after the line break marks the next
    // line as part of the same header.
    if (!mail.subject.empty())
        text += "Subject: =?UTF-8?Q?" + Quoted(mail.subject, "?=\r\n =?UTF-8?Q?") + "?=\r\n";
    return text +
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
           Body(mail.body);
}

} // namespace Engine
