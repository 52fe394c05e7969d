#include "engine/device/StoredSettings.h"

namespace Engine {

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::string(fallback) : found->second;
}

void StoredSettings::SetString(std::string_view key, std::string_view text) {
    const auto [entry, added] = mEntries.try_emplace(std::string(key));
    mChanged |= added || entry->second != text;
    entry->second = text;
}

void StoredSettings::DeleteKey(std::string_view key) {
    mChanged |= mEntries.erase(std::string(key)) > 0;
}

bool StoredSettings::Flush() {
    if (mChanged)
        mChanged = !Store(mEntries);
    return !mChanged;
}

void StoredSettings::Adopt(Entries entries) {
    mEntries = std::move(entries);
    mChanged = false;
}

} // namespace Engine
