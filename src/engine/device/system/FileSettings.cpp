#include "engine/device/system/FileSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Refusal.h"
#include "engine/device/system/NewFile.h"
#include "engine/device/system/SettingsText.h"
#include "engine/device/system/Why.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// -1 for a folder that is not there or cannot be opened, which holds no settings that could be read.
int OpenFolderToRead(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The kind of what lies at the name, not following a link, or 0 where nothing can be found there.
mode_t KindAt(int folder, const char* name) {
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 ? status.st_mode & S_IFMT : 0;
}

// The one name that a new file is written under, before it takes its own.
constexpr const char* SCRATCH = "settings.json.tmp.new";

// Which file lies at a name: two names that show one file show the same.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// What reading the name found: the bytes of a regular file there and which file it is, or the error that opening or
// reading it met, or that it is some other kind of file.
struct FileRead {
    std::string text;
    FileId id;
    int error = 0;
    bool regular = true;
    bool Whole() const { return error == 0 && regular; }
};

FileRead ReadFileAt(int folder, const char* name, bool followLink) {
    FileRead found;
    // Not blocking, or a pipe would hold the reader until something wrote to it.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const Descriptor opened(::openat(folder, name, flags));
    struct stat status {};
    if (!opened.IsOpen() || ::fstat(opened.Number(), &status) != 0) {
        found.error = errno;
        return found;
    }
    found.id = {status.st_dev, status.st_ino};
    found.regular = S_ISREG(status.st_mode);
    if (!found.regular)
        return found;
    char buffer[1 << 16];
    for (ssize_t read = 0; (read = TEMP_FAILURE_RETRY(::read(opened.Number(), buffer, sizeof buffer))) != 0;) {
        if (read < 0) {
            found.error = errno;
            break;
        }
        found.text.append(buffer, read);
    }
    return found;
}

// Nothing for a file that is not there, or for a link where `followLink` is false. A save that is some other kind of
// file, or that may not be read, is the player's to look at, so it is left as it is and the game does not start.
std::optional<FileRead> ReadSave(int folder, const char* name, const std::string& path, bool followLink) {
    FileRead found = ReadFileAt(folder, name, followLink);
    if (found.error == ENOENT || (!followLink && found.error == ELOOP))
        return std::nullopt;
    if (found.error != 0)
        throw Refusal(Refusal::Kind::SaveUnreadable, {path, Why(found.error)});
    if (!found.regular)
        throw Refusal(Refusal::Kind::SaveNotRegular, {path});
    return found;
}

// What the regular file at one name holds of the one at another.
enum class Holds { Other, SameFile, Copy };

// Files of different sizes hold different bytes, and a second name of the file holds its own, so neither is read.
Holds HoldsTheSame(int folder, const char* file, const char* at) {
    struct stat held {};
    struct stat kept {};
    if (::fstatat(folder, file, &held, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(folder, at, &kept, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(held.st_mode) || !S_ISREG(kept.st_mode) ||
        held.st_size != kept.st_size)
        return Holds::Other;
    if (held.st_dev == kept.st_dev && held.st_ino == kept.st_ino)
        return Holds::SameFile;
    const FileRead keptBytes = ReadFileAt(folder, at, false);
    const FileRead heldBytes = ReadFileAt(folder, file, false);
    return keptBytes.Whole() && heldBytes.Whole() && keptBytes.text == heldBytes.text ? Holds::Copy : Holds::Other;
}

// A kernel that keeps links to other users' files from being made, or a file system without them, refuses the link
// but not a copy. A failure of the disk is no refusal.
bool LinkRefused(int error) {
    return error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOSYS;
}

// Puts the bytes of `file` at `to` as a new file, whole and synced before it takes that name, where nothing lies there.
// False, with errno set, where it could not.
bool CopyAs(int folder, const char* file, const char* to) {
    const FileRead bytes = ReadFileAt(folder, file, false);
    if (!bytes.Whole()) {
        errno = bytes.regular ? bytes.error : EINVAL;
        return false;
    }
    if (const std::optional<NewFileFailure> failure =
            WriteNewFile(folder, {}, to, SCRATCH, bytes.text, Replacing::Nothing)) {
        errno = failure->error;
        return false;
    }
    return true;
}

// Puts what the cache holds of the file at the name on the disk: 0, or why it could not.
int SyncFileAt(int folder, const char* name) {
    const Descriptor file(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    return !file.IsOpen() ? errno : ::fsync(file.Number()) == 0 ? 0 : errno;
}

// Keeps the bytes of `file` at `at` too, leaving them where they are: by a second name of the file, or where no link
// can be made, by a copy. A name that holds them already keeps them, once a copy there is on the disk: another program,
// or a run cut short before its sync, may have left it in the cache alone. False, with EEXIST, when something else lies
// at `at`.
bool KeepBeside(int folder, const char* file, const char* at) {
    if (::linkat(folder, file, folder, at, 0) == 0 || (LinkRefused(errno) && CopyAs(folder, file, at)))
        return true;
    if (errno != EEXIST)
        return false;
    switch (HoldsTheSame(folder, file, at)) {
    case Holds::SameFile:
        return true;
    case Holds::Copy:
        if (const int error = SyncFileAt(folder, at); error != 0) {
            errno = error;
            return false;
        }
        return true;
    case Holds::Other:
        break;
    }
    errno = EEXIST;
    return false;
}

} // namespace

FileSettings::FileSettings(const fs::path& folder) : FileSettings(folder, Use::Play) {}

std::unique_ptr<StoredSettings> FileSettings::ToRead(const fs::path& folder) {
    return std::unique_ptr<StoredSettings>(new FileSettings(folder, Use::Read));
}

FileSettings::FileSettings(const fs::path& folder, Use use)
    : mPath(folder), mUse(use), mFolder(use == Use::Play ? OpenFolder(folder) : OpenFolderToRead(folder)) {
    // Other failures mean a file system without locks, which is no reason to keep the player out.
    if (use == Use::Play && ::flock(mFolder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Refusal(Refusal::Kind::AnotherGame, {folder.string()});
    // A flush removes whatever lies at the scratch name, but a folder it cannot, so every flush would fail. Like a
    // folder at a copy's name, it is the player's to look at. Reading alone never touches that name.
    if (use == Use::Play && KindAt(mFolder.Number(), SCRATCH) == S_IFDIR)
        throw Refusal(Refusal::Kind::SaveNotRegular, {PathOf(SCRATCH)});
    struct Read {
        Place place;
        FileRead found;
        bool link;
    };
    std::vector<Read> reads;
    for (const Place place : {Place::Temporary, Place::Current, Place::Previous}) {
        // The game never leaves a link at the temporary name, so one there is no copy; the next flush replaces the
        // link alone. The others may be the player's links, or the game's rename of one.
        const bool followLink = place != Place::Temporary;
        if (std::optional<FileRead> read =
                mFolder.IsOpen() ? ReadSave(mFolder.Number(), NameOf(place), PathOf(NameOf(place)), followLink)
                                 : std::nullopt)
            reads.push_back(
                {place, std::move(*read), followLink && KindAt(mFolder.Number(), NameOf(place)) == S_IFLNK});
    }
    // Two names that show one file, as a link from settings.json to settings.json.bak does, hold one copy, so that it
    // is told and kept aside once, where its bytes lie: at the name that is no link, or where both are, the first.
    const auto holder = [&](const FileId& file) {
        const auto isIt = [&](const Read& read) { return read.found.id == file; };
        const auto plain = std::ranges::find_if(reads, [&](const Read& read) { return isIt(read) && !read.link; });
        return plain != reads.end() ? plain->place : std::ranges::find_if(reads, isIt)->place;
    };
    std::vector<Found> copies;
    for (Read& read : reads) {
        if (holder(read.found.id) != read.place)
            continue;
        if (read.link && read.place == Place::Current)
            mReadThroughLink = read.found.text;
        SettingsText text = ReadSettingsText(read.found.text);
        for (std::string& problem : text.problems)
            problem = fmt::format("{}: {}", PathOf(NameOf(read.place)), problem);
        copies.push_back({read.place, std::move(text.entries), std::move(text.problems)});
    }
    Adopt(std::move(copies));
}

const char* FileSettings::NameOf(Place place) {
    switch (place) {
    case Place::Temporary:
        return "settings.json.tmp";
    case Place::Current:
        return "settings.json";
    default:
        return "settings.json.bak";
    }
}

std::string FileSettings::PathOf(std::string_view name) const {
    return (mPath / name).string();
}

// Whoever asked for settings to read learns from the flush that fails.
bool FileSettings::MayChange() const {
    if (mUse == Use::Play)
        return true;
    Log::Warning(fmt::format("the settings in {} were opened to be read, and are not written", mPath.string()));
    return false;
}

bool FileSettings::Write(Place place, const Entries& entries) {
    if (!MayChange())
        return false;
    const nlohmann::json root = entries;
    return WriteAs(NameOf(place), root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

bool FileSettings::WriteAs(const char* name, std::string_view text) {
    if (std::optional<NewFileFailure> failure = WriteNewFile(mFolder.Number(), mPath, name, SCRATCH, text)) {
        Fail(std::move(failure->line));
        return false;
    }
    return true;
}

bool FileSettings::Move(Place from, Place to) {
    if (!MayChange())
        return false;
    // A link at the current name is not renamed: at the previous name, a link to that name would point at itself.
    // What the start read through it is written there instead, as a file of its own, and a link that it read nothing
    // through leaves the previous copy as it is. The link stays until the new copy is renamed over it.
    if (from == Place::Current && KindAt(mFolder.Number(), NameOf(from)) == S_IFLNK)
        return !mReadThroughLink || WriteAs(NameOf(to), *mReadThroughLink);
    if (::renameat(mFolder.Number(), NameOf(from), mFolder.Number(), NameOf(to)) != 0) {
        const int error = errno;
        Fail(fmt::format("could not rename {} to {}: {}", PathOf(NameOf(from)), NameOf(to), Why(error)));
        return false;
    }
    if (to == Place::Current)
        mReadThroughLink.reset();
    return true;
}

// A folder that cannot be synced at all keeps its names as the file system does, which is no failure of the flush.
bool FileSettings::Sync() {
    if (::fsync(mFolder.Number()) == 0 || errno == EINVAL)
        return true;
    const int error = errno;
    Fail(fmt::format("could not sync the folder {}: {}", mPath.string(), Why(error)));
    return false;
}

bool FileSettings::Exists(Place place) const {
    return mFolder.IsOpen() && Taken(mFolder.Number(), NameOf(place));
}

bool FileSettings::SetAside(Place place, std::string& name) {
    if (!MayChange())
        return false;
    const char* file = NameOf(place);
    if (!Exists(place))
        return true;
    // The temporary copy stays at its name too, since the game may be going on from it.
    const auto keep = [&](const std::string& at) {
        return place == Place::Temporary ? KeepBeside(mFolder.Number(), file, at.c_str())
                                         : RenameWithoutReplacing(mFolder.Number(), file, at.c_str());
    };
    // The name was given when the settings were opened, and may have been taken since.
    std::string aside = name;
    bool kept = keep(aside);
    if (!kept && errno == EEXIST) {
        aside = NameAside(place, NamesAside());
        kept = keep(aside);
    }
    if (!kept) {
        const int error = errno;
        Fail(fmt::format("could not set {} aside as {}, so it is not written over: {}", PathOf(file), aside,
                         Why(error)));
        return false;
    }
    Log::Warning(fmt::format("{} could not be used whole, and was set aside as {}", PathOf(file), aside));
    name = aside;
    return true;
}

std::string FileSettings::NameAside(Place place, const std::vector<std::string>& given) const {
    const std::string first = std::string(NameOf(place)) + ".unreadable";
    // A flush cut short after the temporary copy was kept aside leaves it at both names: the one aside is its own.
    const auto free = [&](const std::string& name) {
        return std::ranges::find(given, name) == given.end() &&
               (!Taken(mFolder.Number(), name.c_str()) ||
                (place == Place::Temporary &&
                 HoldsTheSame(mFolder.Number(), NameOf(place), name.c_str()) != Holds::Other));
    };
    std::string aside = first;
    // A folder that can no longer be looked into has no free name; the bound lets the setting aside fail instead.
    for (int number = 2; number <= 1000 && !free(aside); ++number)
        aside = first + std::to_string(number);
    return aside;
}

} // namespace Engine
