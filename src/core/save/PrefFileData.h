/*
 * Lets a saver reach the device's settings through the IFileData interface. The class has no
 * fields, so its instances are interchangeable, and only the key passed with each call tells one
 * entry from another.
 */
#pragma once

#include "core/save/IFileData.h"

#include <memory>

namespace Lumafen {

// The device's stored settings as a saver's store.
class PrefFileData : public IFileData {
public:
    static std::unique_ptr<PrefFileData> create() { return std::make_unique<PrefFileData>(); }

    void saveContent(std::string_view key, std::string_view text) override;
    std::string loadContent(std::string_view key, std::string_view fallback) const override;
    bool commit() override;
    Trust guard(std::string_view key, const Engine::StoredSettings::Readable& readable,
                const Engine::StoredSettings::Order& order) override;
};

} // namespace Lumafen
