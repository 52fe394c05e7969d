#pragma once

#include "core/save/IEncryption.h"
#include "engine/base/Handle.h"

#include <memory>

namespace Lumafen {

// Where persistent values keep their texts. Every key and text passes through the cipher, if there is one.
class DataSaver : public Engine::Tracked {
public:
    DataSaver& setDataEncryption(std::shared_ptr<IEncryption> cipher);
    IEncryption* getDataEncryption() const { return mDataEncryption.get(); }

    void setString(std::string_view key, std::string_view text);
    // A stored text that cannot be deciphered is logged and counts as missing.
    std::string getString(std::string_view key, std::string_view fallback) const;

    std::string encrypt(std::string_view text) const;
    std::optional<std::string> decrypt(std::string_view text) const;

    // These take keys and texts as they are stored.
    virtual void setStringValue(std::string_view key, std::string_view text) = 0;
    virtual std::string getStringValue(std::string_view key, std::string_view fallback) const = 0;
    virtual void commit() = 0;

private:
    std::shared_ptr<IEncryption> mDataEncryption;
};

} // namespace Lumafen
