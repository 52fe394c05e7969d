#include "engine/device/system/NewFile.h"

#include "engine/device/system/Descriptor.h"
#include "engine/device/system/Why.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace Engine {

int WriteAndSync(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file, text.data(), text.size()));
        if (written <= 0)
            return written < 0 ? errno : EIO;
        text.remove_prefix(written);
    }
    return ::fsync(file) == 0 ? 0 : errno;
}

std::optional<std::string> WriteNewFile(int folder, const std::filesystem::path& shown, const std::string& name,
                                        const std::string& scratch, std::string_view text) {
    const auto failed = [&](std::string_view step, int error, std::string_view whereTo = {}) {
        return fmt::format("could not {} {}{}: {}", step, (shown / scratch).string(), whereTo, Why(error));
    };
    if (::unlinkat(folder, scratch.c_str(), 0) != 0 && errno != ENOENT)
        return failed("remove", errno);
    const Descriptor file(
        ::openat(folder, scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen())
        return failed("write", errno);
    std::optional<std::string> failure;
    if (const int error = WriteAndSync(file.Number(), text); error != 0)
        failure = failed("write", error);
    else if (::renameat(folder, scratch.c_str(), folder, name.c_str()) != 0)
        failure = failed("rename", errno, " to " + name);
    if (failure)
        ::unlinkat(folder, scratch.c_str(), 0);
    return failure;
}

} // namespace Engine
