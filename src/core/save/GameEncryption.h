#pragma once

#include "core/save/Base64.h"
#include "core/save/IEncryption.h"

#include <memory>

namespace Lumafen {

// A keyed XOR, written in Base64. It keeps a save from casual editing, and no secret from anyone.
class GameEncryption : public IEncryption {
public:
    explicit GameEncryption(Bytes key) : mEncrypKey(std::move(key)) {}
    static std::shared_ptr<GameEncryption> create(Bytes key) {
        return std::make_shared<GameEncryption>(std::move(key));
    }

    std::string encryptValue(std::string_view text) const override;
    std::optional<std::string> decryptValue(std::string_view text) const override;

    // Its own inverse. An empty key changes nothing.
    static Bytes Xor(Bytes bytes, const Bytes& key);

private:
    Bytes mEncrypKey;
};

} // namespace Lumafen
