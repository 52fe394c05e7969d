#pragma once

#include "engine/device/StoredSettings.h"
#include "engine/device/system/Descriptor.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Stored settings as one flat JSON object, settings.json, with the previous one beside it as settings.json.bak. A
// flush writes and syncs its copy under a scratch name, settings.json.tmp.new, and only then renames it over
// settings.json.tmp and on into place, and syncs the folder, so wherever it fails or is cut short, the newest whole
// copy of the three is still there. A start never reads the scratch name. A copy whose entry is damaged, or a current
// or previous file that cannot be read whole, is set aside, never overwritten: renamed, or at the temporary name kept
// by a second name or else a copy of its bytes, synced before it takes its name aside, so that it stays there until
// the new copy takes its name. A temporary copy with a slip beside a sound entry holds nothing that the new copy does
// not, and is replaced. A save that is not a regular file, or may not be read, is refused, and so is a folder at the
// scratch name, which no flush could remove. A link at settings.json, which the player may have made, is read but
// never renamed: what was read through it becomes the previous copy as a new file. A link that shows a file read under
// another of the names is no copy of its own. Every name is taken in the folder that was opened, and nothing is
// written but a new file of its own, and nothing is set aside over anything.
class FileSettings : public StoredSettings {
public:
    // Holds the folder for as long as it lives. Throws, with a line for the user, when the folder cannot be written to
    // or another game holds it, when a save in it is not a regular file or may not be read, and when a folder lies at
    // the scratch name.
    explicit FileSettings(const std::filesystem::path& folder);
    // The settings as a start in that folder would find them, to be read alone. The folder is neither made nor locked,
    // so another game may hold it, and every flush fails, having written, renamed and set aside nothing. A folder that
    // is not there, or cannot be opened, holds nothing. Throws as opening does when a save is not a regular file or
    // may not be read; the scratch name is no save, and is not looked at.
    static std::unique_ptr<StoredSettings> ToRead(const std::filesystem::path& folder);

private:
    enum class Use { Play, Read };
    FileSettings(const std::filesystem::path& folder, Use use);

    static const char* NameOf(Place place);
    bool MayChange() const;
    bool Write(Place place, const Entries& entries) override;
    // Writes the text as a new file of its own at the name, under the scratch name first.
    bool WriteAs(const char* name, std::string_view text);
    bool Move(Place from, Place to) override;
    bool Sync() override;
    bool Exists(Place place) const override;
    bool SetAside(Place place, std::string& name) override;
    std::string NameAside(Place place, const std::vector<std::string>& given) const override;
    std::string PathOf(std::string_view name) const override;

    std::filesystem::path mPath;
    Use mUse;
    // Every name is taken relative to it. When playing, the lock is on the folder itself, so that it needs no file
    // and ends with the process.
    Descriptor mFolder;
    // What the start read through a link at the current name, for as long as the link lies there.
    std::optional<std::string> mReadThroughLink;
};

} // namespace Engine
