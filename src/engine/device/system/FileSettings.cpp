#include "engine/device/system/FileSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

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
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), error.code().message()));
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

void SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    fs::rename(file, aside);
    Log::Warning(fmt::format("{} cannot be read, and was set aside as {}", file.string(), aside.filename().string()));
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
        throw std::runtime_error("another game is already running on the data folder " + folder.string());
    if (!Load(mFile) && Load(mBackup))
        Log::Warning("using the previous settings, from " + mBackup.string());
}

bool FileSettings::Load(const fs::path& file) {
    if (!fs::exists(file))
        return false;
    std::optional<Entries> entries = Parse(Resources::ReadFile(file).value_or(""));
    if (!entries) {
        SetAside(file);
        return false;
    }
    Adopt(std::move(*entries));
    return true;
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
