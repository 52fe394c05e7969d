#include "engine/device/system/FileSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Refusal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>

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

std::optional<StoredSettings::Entries> Parse(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    StoredSettings::Entries entries;
    for (const auto& [key, value] : root.items()) {
        if (value.is_structured())
            return std::nullopt;
        entries[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return entries;
}

std::string MoveAside(const fs::path& file, std::string_view why) {
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    fs::rename(file, aside);
    Log::Warning(fmt::format("{} {}, and was set aside as {}", file.string(), why, aside.filename().string()));
    return aside.string();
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
    : mFile(folder / "settings.json"), mBackup(folder / "settings.json.bak"), mFolder(OpenFolder(folder)) {
    // Other failures mean a file system without locks, which is no reason to keep the player out.
    if (::flock(mFolder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Refusal(Refusal::Kind::AnotherGame, {folder.string()});
    std::optional<Entries> current = Load(mFile);
    std::optional<Entries> previous = Load(mBackup);
    if (current) {
        mSource = mFile;
        Adopt(std::move(*current), std::move(previous).value_or(Entries{}));
    } else if (previous) {
        Log::Warning("using the previous settings, from " + mBackup.string());
        mSource = mBackup;
        // A missing file is a flush cut short between its two renames, which lost nothing worth a word.
        Adopt(std::move(*previous), {}, !KeptAside().empty());
    }
}

std::optional<StoredSettings::Entries> FileSettings::Load(const fs::path& file) {
    const std::optional<std::string> text = ReadSave(file);
    if (!text)
        return std::nullopt;
    std::optional<Entries> entries = Parse(*text);
    if (!entries)
        AddKeptAside(MoveAside(file, "cannot be read"));
    return entries;
}

std::string FileSettings::SetAside(Copy copy) {
    const fs::path& file = copy == Copy::Current ? mSource : mBackup;
    if (file.empty() || (copy == Copy::Previous && mSource == mBackup) || !fs::exists(file))
        return {};
    try {
        return MoveAside(file, "holds a damaged save");
    } catch (const fs::filesystem_error& error) {
        Log::Error(fmt::format("could not set {} aside: {}", file.string(), error.code().message()));
        return {};
    }
}

bool FileSettings::Store(const Entries& entries) {
    const fs::path temporary = mFile.string() + ".tmp";
    try {
        const nlohmann::json root = entries;
        WriteAndSync(temporary, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        if (fs::exists(mFile))
            fs::rename(mFile, mBackup);
        fs::rename(temporary, mFile);
        ::fsync(mFolder.Number());
        return true;
    } catch (const std::system_error& error) {
        ::unlink(temporary.c_str());
        Log::Error(fmt::format("could not write {}: {}", mFile.string(), error.code().message()));
        return false;
    }
}

} // namespace Engine
