#pragma once

#include "engine/device/StoredSettings.h"

#include <string>
#include <string_view>

namespace Lumafen {

// A store of texts by key, which a saver keeps its entry in.
class IFileData {
public:
    using Trust = Engine::StoredSettings::Trust;

    virtual ~IFileData() = default;

    virtual void saveContent(std::string_view key, std::string_view text) = 0;
    virtual std::string loadContent(std::string_view key, std::string_view fallback) const = 0;
    // False when the texts did not reach storage.
    virtual bool commit() = 0;
    // Has the store check the key's text from now on, and use the newest copy of it that is whole and `readable`
    // (`StoredSettings::Guard`).
    virtual Trust guard(std::string_view key, const Engine::StoredSettings::Readable& readable,
                        const Engine::StoredSettings::Order& order) = 0;
};

} // namespace Lumafen
