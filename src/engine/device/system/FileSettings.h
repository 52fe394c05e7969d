#pragma once

#include "engine/device/StoredSettings.h"
#include "engine/device/system/Descriptor.h"

#include <filesystem>
#include <optional>

namespace Engine {

// Stored settings as one flat JSON object, settings.json, with the previous good one beside it as settings.json.bak.
// Wherever a flush is cut short, one of the two is whole; a file that cannot be read is set aside, never overwritten.
// A save that is not a regular file, or may not be read, is refused.
class FileSettings : public StoredSettings {
public:
    // Holds the folder for as long as it lives. Throws, with a line for the user, when the folder cannot be written to
    // or another game holds it, and when a save in it is not a regular file or may not be read.
    explicit FileSettings(const std::filesystem::path& folder);

private:
    // Nothing for a file that is missing, or was set aside as unreadable.
    std::optional<Entries> Load(const std::filesystem::path& file);
    bool Store(const Entries& entries) override;
    std::string SetAside(Copy copy) override;

    std::filesystem::path mFile;
    std::filesystem::path mBackup;
    // The file that the settings in use were read from, if any.
    std::filesystem::path mSource;
    // The lock is on the folder itself, so that it needs no file and ends with the process.
    Descriptor mFolder;
};

} // namespace Engine
