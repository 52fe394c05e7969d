/*
 * Bakes a sound by running a script as a child process. The script gets the source and a path in a
 * fresh scratch folder, and whatever it writes there is read into the product before the folder is
 * deleted.
 */
#include "bake/Sound.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bake {
namespace {

// A folder of our own that goes away with everything in it.
class ScratchFolder {
public:
    ScratchFolder() : mPath(std::filesystem::temp_directory_path() / "pellbolt-bake-XXXXXX") {
        if (!mkdtemp(mPath.data()))
            throw std::runtime_error("cannot make " + mPath);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path File(std::string_view name) const { return Path(mPath) / name; }

private:
    std::string mPath;
};

// The first word must be a path to the program, as posix_spawn does not search PATH. A status of 0
// means a normal exit with code 0, so a signal or any other code gives false.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Product BakeSound(const Path& source, const Path& script) {
    // Destroyed only after the returned product holds the content of the file.
    const ScratchFolder scratch;
    const Path baked = scratch.File("sound.ogg");
    if (!Run({script, source, baked}))
        throw std::runtime_error(script.filename().string() + " failed");
    return {.files = {{fmt::format("sound/{}.ogg", source.stem().string()), ReadFile(baked)}}};
}

} // namespace Bake
