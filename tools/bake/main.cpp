/*
 * The command-line entry of the baker. It reads two folders and a thread count, locks the output
 * folder, has the Bakery update it from the jobs found in the sources, and then prints the errors.
 * The exit code is a failure if any source failed or an exception got this far.
 */
#include "bake/Bakery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <charconv>
#include <thread>

using namespace Bake;

namespace {

struct Options {
    std::vector<Path> folders;
    // hardware_concurrency may return 0 when it cannot tell, and 0 threads means bad usage below.
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
};

Options ReadOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        // A bad option such as "-x" sets the threads to 0, which the check after the loop rejects.
        if (!argument.starts_with('-'))
            options.folders.emplace_back(argument);
        else if (!argument.starts_with("-j") ||
                 std::from_chars(argument.begin() + 2, argument.end(), options.threads).ec != std::errc{})
            options.threads = 0;
    }
    if (options.folders.size() != 2 || options.threads == 0)
        throw std::runtime_error("usage: pellbolt-bake [-jTHREADS] SOURCES OUT");
    return options;
}

// Presets share one folder and may be built at once. The lock ends with the process.
void WaitForOtherBakes(const Path& folder) {
    create_directories(folder);
    // The descriptor stays open on purpose, because closing it would drop the lock.
    if (flock(open(folder.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + folder.string());
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = ReadOptions({argv + 1, argv + argc});
    const Path& sources = options.folders[0];
    const Path& out = options.folders[1];
    WaitForOtherBakes(out);
    Bakery bakery(out);
    bakery.Update(FindJobs(sources), options.threads);
    if (bakery.BakedCount() > 0)
        fmt::print("Baked {} sources\n", bakery.BakedCount());
    for (const std::string& error : bakery.Errors())
        fmt::print(stderr, "{}\n", (sources / error).string());
    return bakery.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "pellbolt-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
