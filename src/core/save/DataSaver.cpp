/*
 * Puts an optional cipher between callers and the virtual storage methods, which see only
 * enciphered keys and texts. Lookup works because a key enciphers the same way each time, so
 * entries written under one cipher need that cipher to be found again.
 */
#include "core/save/DataSaver.h"

#include "engine/base/Log.h"

namespace Lumafen {

DataSaver& DataSaver::setDataEncryption(std::shared_ptr<IEncryption> cipher) {
    mDataEncryption = std::move(cipher);
    return *this;
}

void DataSaver::setString(std::string_view key, std::string_view text) {
    setStringValue(encrypt(key), encrypt(text));
}

std::string DataSaver::getString(std::string_view key, std::string_view fallback) const {
    // The fallback is enciphered too, because whatever the store returns is deciphered next.
    if (std::optional<std::string> text = decrypt(getStringValue(encrypt(key), encrypt(fallback))))
        return std::move(*text);
    Engine::Log::Error("Could not decipher the stored value " + std::string(key));
    return std::string(fallback);
}

std::string DataSaver::encrypt(std::string_view text) const {
    return mDataEncryption ? mDataEncryption->encryptValue(text) : std::string(text);
}

std::optional<std::string> DataSaver::decrypt(std::string_view text) const {
    return mDataEncryption ? mDataEncryption->decryptValue(text) : std::string(text);
}

} // namespace Lumafen
