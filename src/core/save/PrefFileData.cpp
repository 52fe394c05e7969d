/*
 * Passes each call on to the device's settings and keeps no state. Saving a text does not flush
 * it: commit has to follow, and its result tells the saver whether the flush succeeded or must be
 * tried again.
 */
#include "core/save/PrefFileData.h"

#include "engine/device/Device.h"

namespace Lumafen {

using namespace Engine;

void PrefFileData::saveContent(std::string_view key, std::string_view text) {
    Device::GetSettings().SetString(key, text);
}

std::string PrefFileData::loadContent(std::string_view key, std::string_view fallback) const {
    return Device::GetSettings().GetString(key, fallback);
}

bool PrefFileData::commit() {
    return Device::GetSettings().Flush();
}

PrefFileData::Trust PrefFileData::guard(std::string_view key, const StoredSettings::Readable& readable,
                                        const StoredSettings::Order& order) {
    return Device::GetSettings().Guard(key, readable, order);
}

} // namespace Lumafen
