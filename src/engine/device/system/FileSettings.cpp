#include "engine/device/system/FileSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Refusal.h"
#include "engine/device/system/SettingsText.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

void Require(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

int OpenFolder(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        Require(::access(folder.c_str(), W_OK | X_OK) == 0);
        const int number = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Require(number >= 0);
        return number;
    } catch (const std::system_error& error) {
        throw Refusal(Refusal::Kind::FolderNotWritable, {folder.string(), error.code().message()});
    }
}

// Nothing for a file that is not there. A save that is some other kind of file, or that may not be read, is the
// player's to look at, so it is left as it is and the game does not start.
std::optional<std::string> ReadSave(const fs::path& file) {
    // Not blocking, or a pipe would hold the start until something wrote to it.
    const Descriptor opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.IsOpen() && errno == ENOENT)
        return std::nullopt;
    struct stat status {};
    if (!opened.IsOpen() || ::fstat(opened.Number(), &status) != 0)
        throw Refusal(Refusal::Kind::SaveUnreadable, {file.string(), std::generic_category().message(errno)});
    if (!S_ISREG(status.st_mode))
        throw Refusal(Refusal::Kind::SaveNotRegular, {file.string()});
    std::string text;
    char buffer[1 << 16];
    for (ssize_t read = 0; (read = TEMP_FAILURE_RETRY(::read(opened.Number(), buffer, sizeof buffer))) != 0;) {
        if (read < 0)
            throw Refusal(Refusal::Kind::SaveUnreadable, {file.string(), std::generic_category().message(errno)});
        text.append(buffer, read);
    }
    return text;
}

void WriteAndSync(const fs::path& path, std::string_view text) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    Require(file.IsOpen());
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.Number(), text.data(), text.size()));
        Require(written > 0);
        text.remove_prefix(written);
    }
    Require(::fsync(file.Number()) == 0);
}

} // namespace

FileSettings::FileSettings(const fs::path& folder)
    : mFile(folder / "settings.json"), mTemporary(folder / "settings.json.tmp"), mBackup(folder / "settings.json.bak"),
      mFolder(OpenFolder(folder)) {
    // Other failures mean a file system without locks, which is no reason to keep the player out.
    if (::flock(mFolder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Refusal(Refusal::Kind::AnotherGame, {folder.string()});
    std::vector<Found> copies;
    for (const Place place : {Place::Temporary, Place::Current, Place::Previous}) {
        const std::optional<std::string> text = ReadSave(PathOf(place));
        if (!text)
            continue;
        SettingsText read = ReadSettingsText(*text);
        for (std::string& problem : read.problems)
            problem = fmt::format("{}: {}", PathOf(place).string(), problem);
        copies.push_back({place, std::move(read.entries), std::move(read.problems)});
    }
    Adopt(std::move(copies));
}

const fs::path& FileSettings::PathOf(Place place) const {
    switch (place) {
    case Place::Temporary:
        return mTemporary;
    case Place::Current:
        return mFile;
    default:
        return mBackup;
    }
}

bool FileSettings::Write(Place place, const Entries& entries) {
    try {
        const nlohmann::json root = entries;
        WriteAndSync(PathOf(place), root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::system_error& error) {
        ::unlink(PathOf(place).c_str());
        Log::Error(fmt::format("could not write {}: {}", mFile.string(), error.code().message()));
        return false;
    }
}

bool FileSettings::Move(Place from, Place to) {
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
        Log::Error(fmt::format("could not write {}: {}", mFile.string(), std::generic_category().message(errno)));
        return false;
    }
    // Once the current copy is in place, it stays there.
    if (to == Place::Current)
        ::fsync(mFolder.Number());
    return true;
}

bool FileSettings::Exists(Place place) const {
    return ::access(PathOf(place).c_str(), F_OK) == 0;
}

bool FileSettings::SetAside(Place place, const std::string& name) {
    const fs::path& file = PathOf(place);
    if (!Exists(place))
        return true;
    // The name was given when the settings were opened, and may have been taken since.
    std::string aside = name;
    if (::access(aside.c_str(), F_OK) == 0)
        aside = NameAside(place, {});
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        Log::Error(fmt::format("could not set {} aside, so it is not written over: {}", file.string(),
                               std::generic_category().message(errno)));
        return false;
    }
    Log::Warning(fmt::format("{} could not be used whole, and was set aside as {}", file.string(),
                             fs::path(aside).filename().string()));
    return true;
}

std::string FileSettings::NameAside(Place place, const std::vector<std::string>& given) const {
    const std::string file = PathOf(place).string();
    std::string aside = file + ".unreadable";
    for (int number = 2; fs::exists(aside) || std::ranges::find(given, aside) != given.end(); ++number)
        aside = fmt::format("{}.unreadable{}", file, number);
    return aside;
}

} // namespace Engine
