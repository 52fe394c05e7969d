#pragma once

#include "engine/device/StoredSettings.h"
#include "engine/device/system/Descriptor.h"

#include <filesystem>

namespace Engine {

// Stored settings as one flat JSON object, settings.json, with the previous one beside it as settings.json.bak. A
// flush writes and syncs settings.json.tmp before the renames, so wherever it is cut short one of the three is whole. A
// file that cannot be read whole is set aside, never overwritten. A save that is not a regular file, or may not be
// read, is refused.
class FileSettings : public StoredSettings {
public:
    // Holds the folder for as long as it lives. Throws, with a line for the user, when the folder cannot be written to
    // or another game holds it, and when a save in it is not a regular file or may not be read.
    explicit FileSettings(const std::filesystem::path& folder);

private:
    const std::filesystem::path& PathOf(Place place) const;
    bool Write(Place place, const Entries& entries) override;
    bool Move(Place from, Place to) override;
    bool Exists(Place place) const override;
    bool SetAside(Place place, const std::string& name) override;
    std::string NameAside(Place place, const std::vector<std::string>& given) const override;

    std::filesystem::path mFile;
    std::filesystem::path mTemporary;
    std::filesystem::path mBackup;
    // The lock is on the folder itself, so that it needs no file and ends with the process.
    Descriptor mFolder;
};

} // namespace Engine
