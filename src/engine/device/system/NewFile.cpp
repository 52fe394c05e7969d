/*
 * Puts a whole file at a name in one step, by writing and syncing it under a scratch name and then
 * renaming it. Every name is taken relative to the open folder. The folder itself is not synced
 * here, so a caller that needs the rename to outlast a power cut must do that.
 */
#include "engine/device/system/NewFile.h"

#include "engine/device/system/Descriptor.h"
#include "engine/device/system/Why.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace Engine {
namespace {

// Writes all of `text` into the open file and syncs it: 0, or why it is not all on the disk.
int WriteAndSync(int file, std::string_view text) {
    // A write may take only part of the text, so the rest is offered again. One that takes nothing
    // counts as an input/output error, or the loop might never end.
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file, text.data(), text.size()));
        if (written <= 0)
            return written < 0 ? errno : EIO;
        text.remove_prefix(written);
    }
    return ::fsync(file) == 0 ? 0 : errno;
}

} // namespace

std::optional<NewFileFailure> WriteNewFile(int folder, const std::filesystem::path& shown, const std::string& name,
                                           const std::string& scratch, std::string_view text, Replacing replacing) {
    const auto failed = [&](std::string_view step, int error, std::string_view whereTo = {}) {
        return NewFileFailure{
            error, fmt::format("could not {} {}{}: {}", step, (shown / scratch).string(), whereTo, Why(error))};
    };
    // Removes a link itself and not what it points to. Nothing there is the usual case and no
    // failure.
    if (::unlinkat(folder, scratch.c_str(), 0) != 0 && errno != ENOENT)
        return failed("remove", errno);
    // Fails if anything has appeared at the name since, and only the owner may read or write the
    // file.
    const Descriptor file(
        ::openat(folder, scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen())
        return failed("write", errno);
    std::optional<NewFileFailure> failure;
    if (const int error = WriteAndSync(file.Number(), text); error != 0)
        failure = failed("write", error);
    else if (replacing == Replacing::Anything ? ::renameat(folder, scratch.c_str(), folder, name.c_str()) != 0
                                              : !RenameWithoutReplacing(folder, scratch.c_str(), name.c_str()))
        failure = failed("rename", errno, " to " + name);
    // The failure already holds its error and text, so this call may change errno freely.
    if (failure)
        ::unlinkat(folder, scratch.c_str(), 0);
    return failure;
}

// A file system that cannot rename on that condition is asked first, which leaves only a moment for another program to
// put something there.
bool RenameWithoutReplacing(int folder, const char* from, const char* to) {
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors lead to the fallback; with any other, errno stays as the caller will
    // read it.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (Taken(folder, to)) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, from, folder, to) == 0;
}

bool Taken(int folder, const char* name) {
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

} // namespace Engine
