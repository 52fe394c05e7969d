/*
 * Forks a child for each set of closed streams, so that closing them never touches the test's own
 * output. The child checks itself and answers by exit code, 0 for success and 2 to 4 for the step
 * that failed, which the parent reads with waitpid.
 */
#include "app/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace Pellbolt;

namespace {

// In a child, so that this program keeps its own streams: those closed are opened on /dev/null, in their places, and
// the others are left as they are.
TEST(StandardStreamsTest, OpensThoseClosedOnNothingAndLeavesTheRest) {
    const std::vector<int> cases[] = {
        {}, {STDOUT_FILENO}, {STDIN_FILENO, STDERR_FILENO}, {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}};
    for (const std::vector<int>& closed : cases) {
        const pid_t child = fork();
        if (child == 0) {
            // The test's own executable serves as a mark: a stream left alone still links to it,
            // and a reopened one to /dev/null.
            const int kept = open("/proc/self/exe", O_RDONLY);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                dup2(kept, stream);
            for (const int stream : closed)
                close(stream);
            close(kept);
            if (!OpenClosedStandardStreams())
                _exit(2);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
                const bool wasClosed = std::ranges::count(closed, stream) > 0;
                std::error_code none;
                const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(stream), none);
                if (target != (wasClosed ? "/dev/null" : std::filesystem::read_symlink("/proc/self/exe", none)))
                    _exit(3);
            }
            // A new descriptor takes the lowest free number, so one above 2 proves that all three
            // streams are taken.
            _exit(open("/dev/null", O_RDONLY) > STDERR_FILENO ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << closed.size() << " closed: " << status;
    }
}

} // namespace
