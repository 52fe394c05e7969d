#pragma once

#include "engine/device/StoredSettings.h"

#include <array>
#include <optional>
#include <utility>

namespace Engine {

// Stored settings that last only as long as this object.
class MemorySettings : public StoredSettings {
public:
    MemorySettings() { Reopen(); }
    // Loses what was not flushed, as the end of the program would.
    void Reopen() {
        std::vector<Found> copies;
        for (const Place place : {Place::Temporary, Place::Current, Place::Previous})
            if (const auto& stored = Stored(place))
                copies.push_back({place, *stored, {}});
        Adopt(std::move(copies));
    }
    // As if the key had never been stored: gone from every copy, with its check. Reopens, as a new start would.
    void Forget(std::string_view key) {
        for (auto& copy : mStored)
            if (copy) {
                copy->erase(std::string(key));
                copy->erase(CheckKey(key));
            }
        Reopen();
    }
    int WriteCount() const { return mWriteCount; }
    // The copies set aside, in order.
    const std::vector<Entries>& Aside() const { return mAside; }

private:
    std::optional<Entries>& Stored(Place place) { return mStored[static_cast<std::size_t>(place)]; }
    const std::optional<Entries>& Stored(Place place) const { return mStored[static_cast<std::size_t>(place)]; }

    bool Write(Place place, const Entries& entries) override {
        Stored(place) = entries;
        ++mWriteCount;
        return true;
    }
    bool Move(Place from, Place to) override {
        Stored(to) = std::exchange(Stored(from), std::nullopt);
        return true;
    }
    bool Sync() override { return true; }
    bool Exists(Place place) const override { return Stored(place).has_value(); }
    // The temporary copy stays where it is, as it does in the files.
    bool SetAside(Place place, std::string& /*name*/) override {
        if (Stored(place))
            mAside.push_back(place == Place::Temporary ? *Stored(place) : *std::exchange(Stored(place), std::nullopt));
        return true;
    }
    std::string NameAside(Place /*place*/, const std::vector<std::string>& given) const override {
        return "aside " + std::to_string(mAside.size() + given.size() + 1);
    }
    std::string PathOf(std::string_view name) const override { return std::string(name); }

    std::array<std::optional<Entries>, 3> mStored;
    std::vector<Entries> mAside;
    int mWriteCount = 0;
};

} // namespace Engine
