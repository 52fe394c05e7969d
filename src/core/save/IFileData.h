#pragma once

#include <string>
#include <string_view>

namespace Lumafen {

// A store of texts by key, which a saver keeps its entry in.
class IFileData {
public:
    virtual ~IFileData() = default;

    virtual void saveContent(std::string_view key, std::string_view text) = 0;
    virtual std::string loadContent(std::string_view key, std::string_view fallback) const = 0;
    // False when the texts did not reach storage.
    virtual bool commit() = 0;
};

} // namespace Lumafen
