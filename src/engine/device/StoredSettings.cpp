#include "engine/device/StoredSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Sha256.h"

namespace Engine {
namespace {

std::string_view Find(const StoredSettings::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string_view() : found->second;
}

} // namespace

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::string(fallback) : found->second;
}

void StoredSettings::SetString(std::string_view key, std::string_view text) {
    const auto [entry, added] = mEntries.try_emplace(std::string(key));
    mChanged |= added || entry->second != text;
    entry->second = text;
    if (mGuarded.contains(key))
        SetString(CheckKey(key), Sha256Hex(text));
}

void StoredSettings::DeleteKey(std::string_view key) {
    mChanged |= mEntries.erase(std::string(key)) > 0;
}

bool StoredSettings::Flush() {
    if (mChanged)
        mChanged = !Store(mEntries);
    return !mChanged;
}

StoredSettings::Trust StoredSettings::Guard(std::string_view key,
                                            const std::function<bool(std::string_view)>& readable) {
    mGuarded.emplace(key);
    if (IsTrusted(mEntries, key, readable))
        return mFromPrevious ? Trust::Restored : Trust::Whole;
    const bool neverStored = Find(mEntries, key).empty() && !HasKey(CheckKey(key)) && Find(mPrevious, key).empty();
    if (neverStored && mKeptAside.empty())
        return Trust::Whole;

    KeepAside(Copy::Current);
    if (IsTrusted(mPrevious, key, readable)) {
        SetString(key, Find(mPrevious, key));
        Log::Warning("The saved game was damaged, and goes on from the previous copy");
        return Trust::Restored;
    }
    KeepAside(Copy::Previous);
    // What is left gets a check of its own, or it would be found damaged again at every start.
    if (const std::string left(Find(mEntries, key).empty() ? Find(mPrevious, key) : Find(mEntries, key)); !left.empty())
        SetString(key, left);
    Log::Error("The saved game was damaged, and no copy of it is whole");
    return Trust::Damaged;
}

bool StoredSettings::IsTrusted(const Entries& entries, std::string_view key,
                               const std::function<bool(std::string_view)>& readable) const {
    const std::string_view text = Find(entries, key);
    const auto check = entries.find(CheckKey(key));
    return !text.empty() && (check == entries.end() || check->second == Sha256Hex(text)) && readable(text);
}

void StoredSettings::KeepAside(Copy copy) {
    if (std::string place = SetAside(copy); !place.empty())
        AddKeptAside(std::move(place));
}

void StoredSettings::Adopt(Entries entries, Entries previous, bool fromPrevious) {
    mEntries = std::move(entries);
    mPrevious = std::move(previous);
    mFromPrevious = fromPrevious;
    mChanged = false;
}

} // namespace Engine
