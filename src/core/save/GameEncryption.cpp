#include "core/save/GameEncryption.h"

#include <bit>

namespace Lumafen {
namespace {

// Whether every lead byte has the followers it announces, which a damaged text or a wrong key soon breaks.
bool IsUtf8(const Bytes& bytes) {
    int awaited = 0;
    for (const std::uint8_t byte : bytes) {
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (awaited > 0) || ones > 4)
            return false;
        awaited = ones > 1 ? ones - 1 : awaited - ones;
    }
    return awaited == 0;
}

} // namespace

std::string GameEncryption::encryptValue(std::string_view text) const {
    return Base64::Encode(Xor(Bytes(text.begin(), text.end()), mEncrypKey));
}

std::optional<std::string> GameEncryption::decryptValue(std::string_view text) const {
    std::optional<Bytes> enciphered = Base64::Decode(text);
    if (!enciphered)
        return std::nullopt;
    const Bytes bytes = Xor(std::move(*enciphered), mEncrypKey);
    if (!IsUtf8(bytes))
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

Bytes GameEncryption::Xor(Bytes bytes, const Bytes& key) {
    if (key.empty())
        return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every pass over the key after the first mixes in one more of its bytes.
        const std::size_t pass = i / key.size();
        bytes[i] ^= key[i % key.size()] ^ (pass == 0 ? 0 : key[pass % key.size()]);
    }
    return bytes;
}

} // namespace Lumafen
