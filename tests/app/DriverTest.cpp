#include "engine/device/Device.h"
#include "engine/ui/Control.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/ScreenList.h"
#include "play/Script.h"
#include "play/Sight.h"
#include "support/ForbiddenNetwork.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

using namespace Engine;
using testing::HasSubstr;

namespace {

std::string Answers(const std::string& script, const Play::Session::Options& options = {}) {
    std::istringstream lines(script);
    std::ostringstream answers;
    Play::Script(options, answers).Run(lines);
    return answers.str();
}

TEST(DriverTest, TheSeedAndTheScriptDecideTheRun) {
    const std::string script = "bot 3\nmonkey 20\nstate";
    const std::string first = Answers(script, {.seed = 5});
    EXPECT_EQ(Answers(script, {.seed = 5}), first);
    EXPECT_NE(Answers(script, {.seed = 6}), first);
}

TEST(DriverTest, AFailureNamesItsLineAndItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait 2\n# nothing\nexpect floor 9", "line 3: expect floor 9: it is 1"},
        {"wait 2\nset gold 5", "begun already"},
        {"open SettingPanel\nwait 1\nclick mBtnSetting", "it is covered"},
        {"click mBtnNone", "no such button"},
        {"until top Shop 1", "after 1 s"},
        {"wait soon", "not a number"},
        {"dance", "no such command"}};
    for (const auto& [script, reason] : cases)
        EXPECT_THAT([&script] { Answers(script); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST(DriverTest, QuittingSavesAndBeingKilledDoesNot) {
    const TempFolder folder;
    Answers("set gold 7\nwait 2\nquit", {.dataFolder = folder.Path()});
    Answers("set gold 9\nwait 2\nkill", {.dataFolder = folder.Path()});
    EXPECT_THAT(Answers("wait 2\nstate", {.dataFolder = folder.Path()}), HasSubstr(R"("gold":7,)"));
}

// How the driver is started as a program: under another one where `under` names it, and with at most so many bytes to
// a file. Its answers go into a pipe that nobody reads, and its stderr into a file.
struct Start {
    std::vector<std::string> under;
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

struct Ended {
    int status;
    std::string said;

    bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool Succeeded() const { return ExitedWith(0); }
    std::string Describe() const {
        return (WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status))) +
               ", said: " + said;
    }
};

// Plays the script on the folder's "save".
Ended PlayAsAProgram(const TempFolder& folder, const std::string& script, const Start& start = {}) {
    folder.Write("script.play", script);
    std::vector<std::string> words = start.under;
    words.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellbolt-play");
    words.insert(words.end(), {"--data-dir", folder.Path() / "save", folder.Path() / "script.play"});
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The leak check of a sanitized build cannot run under a tracer, and would fail the program at its end.
    const bool traced = !start.under.empty();
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!traced || !std::string_view(*variable).starts_with("ASAN_OPTIONS="))
            variables.emplace_back(*variable);
    if (traced) {
        const char* options = std::getenv("ASAN_OPTIONS");
        variables.push_back(std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0");
    }
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::string said = folder.Path() / "said";
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        // As a shell would start it, whatever this test program does with the signals.
        signal(SIGPIPE, SIG_DFL);
        signal(SIGXFSZ, SIG_DFL);
        if (const rlimit limit{start.fileSizeLimit, start.fileSizeLimit}; start.fileSizeLimit != RLIM_INFINITY)
            setrlimit(RLIMIT_FSIZE, &limit);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    std::ifstream file(said);
    return {status, {std::istreambuf_iterator<char>(file), {}}};
}

TEST(DriverTest, AnswersThatNobodyReadsAreDroppedAndTheScriptGoesOnToItsEnd) {
    const TempFolder folder;
    const Ended ended = PlayAsAProgram(folder, "set gold 999\nstate\nwait 2\nstate\nquit\n");
    EXPECT_TRUE(ended.Succeeded()) << ended.Describe();
    EXPECT_THAT(Answers("wait 2\nstate", {.dataFolder = folder.Path() / "save"}), HasSubstr(R"("gold":999,)"));
}

// Its last save fails as the game's would on a full disk, or past a file-size limit, which is no reason to end it
// before it has said so. A kill saves nothing, so it fails at nothing.
TEST(DriverTest, FailsWhereItsLastSaveFailedAndSaysWhy) {
    const Start full{
        .under = {"strace", "-f", "-o", "/dev/null", "-e", "trace=fsync", "-e", "inject=fsync:error=ENOSPC"}};
    // Room for its lines on stderr, but not for the save.
    const Start limited{.fileSizeLimit = 4096};
    struct Case {
        const char* script;
        const char* named;
        Start start;
        const char* why; // where it fails
    };
    const Case cases[] = {
        {"wait 2\nquit", "on a full disk", full, "No space left on device"},
        {"wait 2", "on a full disk", full, "No space left on device"},
        {"wait 2\nkill", "on a full disk", full, nullptr},
        {"wait 2\nquit", "past a file-size limit", limited, "File too large"},
        {"wait 2\nquit", "saving", {}, nullptr},
    };
    for (const Case& each : cases) {
        const TempFolder folder;
        const Ended ended = PlayAsAProgram(folder, each.script, each.start);
        EXPECT_TRUE(ended.ExitedWith(each.why ? 1 : 0))
            << each.script << ", " << each.named << ": " << ended.Describe();
        const std::string line = "\npellbolt-play: the game could not be saved as it closed: could not write " +
                                 (folder.Path() / "save/settings.json.tmp.new").string() + ": ";
        const std::string told = each.why ? line + each.why + "\n" : line;
        EXPECT_EQ(ended.said.find(told) != std::string::npos, each.why != nullptr)
            << each.script << ", " << each.named << ": " << ended.said;
    }
}

// Where the new copy already lay at a name that a start reads when the save failed, the next start goes on from it,
// and the line says that the save was written but not finished.
TEST(DriverTest, TellsASaveThatWasWrittenButNotFinishedApart) {
    struct Case {
        const char* named;
        std::string inject;
        std::string why;
    };
    const TempFolder folder;
    const std::string save = folder.Path() / "save";
    const Case cases[] = {
        {"the folder's sync", "inject=fsync:error=EIO", "could not sync the folder " + save + ": Input/output error"},
        {"the rename into place", "inject=renameat:error=EIO:when=3",
         "could not rename " + save + "/settings.json.tmp to settings.json: Input/output error"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(PlayAsAProgram(folder, "set gold 7\nwait 2\nquit").Succeeded());
        // Only what names the folder itself is traced, which leaves the copy's own sync alone.
        const Start failing{.under = {"strace", "-f", "-o", "/dev/null", "-P", save, "-e", each.inject}};
        const Ended ended = PlayAsAProgram(folder, "set gold 9\nwait 2\nquit", failing);
        EXPECT_TRUE(ended.ExitedWith(1)) << each.named << ": " << ended.Describe();
        EXPECT_THAT(ended.said, HasSubstr("\npellbolt-play: the game was saved as it closed, but the save could not be "
                                          "finished: " +
                                          each.why + "\n"))
            << each.named;
        EXPECT_THAT(Answers("wait 2\nstate", {.dataFolder = save}), HasSubstr(R"("gold":9,)")) << each.named;
    }
}

// A stored queue of analytics events is stored again as the game closes, after its save. Where that flush stores what
// the save could not, nothing was lost.
TEST(DriverTest, ASaveThatTheFlushAfterItStoredIsNoFailure) {
    const TempFolder folder;
    ASSERT_TRUE(PlayAsAProgram(folder, "wait 2\nquit").Succeeded());
    std::string settings = folder.Read("save/settings.json");
    settings.insert(settings.find('{') + 1, R"("FailedEvents": "[]",)");
    folder.Write("save/settings.json", settings);
    const Start fullOnce{
        .under = {"strace", "-f", "-o", "/dev/null", "-e", "trace=fsync", "-e", "inject=fsync:error=ENOSPC:when=1"}};
    const Ended ended = PlayAsAProgram(folder, "set gold 5\nwait 2\nquit", fullOnce);
    EXPECT_THAT(ended.said, HasSubstr("No space left on device"));
    EXPECT_TRUE(ended.Succeeded()) << ended.Describe();
    EXPECT_THAT(Answers("wait 2\nstate", {.dataFolder = folder.Path() / "save"}), HasSubstr(R"("gold":5,)"));
}

TEST(DriverTest, ASightLooksAgainOnceTheTreeHasChanged) {
    Play::Session session({});
    Play::ArrangeSave(session, "tutorial", "done");
    Play::OpenScreen(session, "GameplayPanel");
    const Play::Sight sight;
    const auto button = sight.Find("mBtnSetting");
    ASSERT_TRUE(button && button->IsUsable());
    Object& object = button->control->Owner();
    object.SetActive(false);
    EXPECT_FALSE(sight.Find("mBtnSetting"));
    object.SetActive(true);
    session.RunFrames(1);
    EXPECT_TRUE(sight.Find("mBtnSetting"));
}

TEST(DriverTest, TheShippedGameAsksTheNetworkForNothing) {
    Play::Session session({});
    Device::Install(std::make_shared<ForbiddenNetwork>());
    Play::Bot(session).PlayTo(7, 3600);
    session.GoAway(86400);
    session.RunSeconds(5);
    session.Quit();
}

} // namespace
