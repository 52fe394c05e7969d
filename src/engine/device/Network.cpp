/*
 * Escapes text for URLs and joins form fields with it.
 */
#include "engine/device/Network.h"

#include <fmt/format.h>

namespace Engine {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
        if (UNRESERVED.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string form;
    // Names and values are escaped before joining, so a "&" or "=" inside them cannot pass for a
    // separator: the value "c&d" becomes "c%26d".
    for (const FormField& field : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", EscapeUrl(field.name), EscapeUrl(field.value));
    return form;
}

} // namespace Engine
