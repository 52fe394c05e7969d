/*
 * Checks the device layer against the real system: HTTP on a local server, a script in place of
 * xdg-open, the boot clock and the environment. Results that arrive from outside are polled for
 * through AwaitOutside. Variable changes the environment of the whole process, so its scope
 * decides which calls see the change.
 */
#include "engine/device/system/SystemClock.h"
#include "engine/device/system/SystemDesktop.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <fstream>

using namespace Engine;
using namespace std::chrono;

namespace {

// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : mName(name) {
        // The old value is copied before setenv, which may invalidate the pointer. A variable that
        // was unset leaves mBefore empty and is unset again at the end.
        if (const char* before = std::getenv(name))
            mBefore = before;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { mBefore ? setenv(mName, mBefore->c_str(), 1) : unsetenv(mName); }

private:
    const char* mName;
    std::optional<std::string> mBefore;
};

class SystemTest : public WorldTest {
protected:
    Reply Await(const std::unique_ptr<Transfer>& transfer) {
        // A wait that gives up yields -1, which cannot be mistaken for the 0 of a broken transfer.
        return AwaitOutside([&] { return transfer->Poll(); }) ? *transfer->Poll() : Reply{.status = -1};
    }
};

TEST_F(SystemTest, TellsAnErrorStatusFromABrokenTransfer) {
    std::string url;
    {
        HttpServer server;
        url = server.Url("/a");
        server.Answer("gone", 404);
        const Reply reply = Await(Device::GetNetwork().Post(url, {{"a b", "1&2=é"}, {"c", ""}}));
        EXPECT_THAT(reply, testing::FieldsAre(404, "gone", ""));
        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_THAT(server.Requests().at(0), testing::FieldsAre("POST", "/a", "a%20b=1%262%3D%C3%A9&c="));
    }
    // The server is gone by now, so its URL has nobody listening, and a file URL must fail even
    // though the file can be read.
    for (const std::string& unreachable : {url, std::string("file:///etc/passwd")})
        EXPECT_THAT(Await(Device::GetNetwork().Get(unreachable)), testing::FieldsAre(0, "", testing::Ne("")));
}

TEST_F(SystemTest, OpensALinkAsOneArgumentAndNothingButLinks) {
    const TempFolder folder;
    // The script logs its argument count and first argument beside itself, so "1 " before the URL
    // shows that no shell split or expanded it.
    folder.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$# $1\" > \"$0.log\"\n");
    permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const Variable path("PATH", folder.Path());

    SystemDesktop desktop;
    EXPECT_FALSE(desktop.OpenUrl("--help"));
    EXPECT_FALSE(desktop.OpenUrl("/etc/passwd"));
    EXPECT_TRUE(desktop.OpenUrl("https://example.org/?a=$(id); b"));
    EXPECT_TRUE(AwaitOutside([&] { return folder.Read("xdg-open.log") == "1 https://example.org/?a=$(id); b"; }));
    EXPECT_TRUE(desktop.OpenUrl("appstream://net.example.game"));
    EXPECT_TRUE(AwaitOutside([&] { return folder.Read("xdg-open.log") == "1 appstream://net.example.game"; }));
}

TEST_F(SystemTest, ReadsTheRealBootClockAndTimeZone) {
    const SystemClock clock;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    // The uptime was read first, so the clock can only be later, and the second allows for
    // rounding. The upper bound catches a clock that counts from 1970.
    EXPECT_GE(duration<double>(clock.SinceBoot()).count(), uptime - 1);
    EXPECT_LT(clock.SinceBoot(), years(10));

    // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC. Spelling out the summer
    // rule avoids the need for a zone database.
    const Variable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(clock.UtcOffset(sys_days(January / 15 / 2024)), 1h);
    EXPECT_EQ(clock.UtcOffset(sys_days(July / 15 / 2024)), 2h);
}

TEST_F(SystemTest, FindsTheDataFolder) {
    const Variable home("HOME", "/home/player");
    // A relative path is passed over in favour of the default below HOME.
    const Variable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(Device::DefaultDataFolder("game"), "/home/player/.local/share/game");
    const Variable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Device::DefaultDataFolder("game"), "/data/game");
}

} // namespace
