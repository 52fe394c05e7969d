#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Lumafen {

// A cipher of texts. The same text always enciphers to the same result.
class IEncryption {
public:
    virtual ~IEncryption() = default;

    virtual std::string encryptValue(std::string_view text) const = 0;
    // Nothing for a text that this cipher cannot have made.
    virtual std::optional<std::string> decryptValue(std::string_view text) const = 0;
};

} // namespace Lumafen
