#include "engine/device/system/FileSettings.h"

#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <sys/resource.h>

#include <csignal>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class FileSettingsTest : public WorldTest {
protected:
    void Store(const std::string& text) {
        FileSettings settings(mFolder.Path());
        settings.SetString("key", text);
        ASSERT_TRUE(settings.Flush());
    }
    std::string Stored() { return FileSettings(mFolder.Path()).GetString("key", "missing"); }

    TempFolder mFolder;
};

TEST_F(FileSettingsTest, KeepsWhatWasFlushedAndThePreviousFile) {
    EXPECT_EQ(Stored(), "missing");
    Store("first");
    Store("Tiếng \"Việt\"\n");
    Store("Tiếng \"Việt\"\n");
    FileSettings(mFolder.Path()).SetString("key", "never flushed");
    EXPECT_EQ(Stored(), "Tiếng \"Việt\"\n");
    EXPECT_THAT(mFolder.Read("settings.json.bak"), HasSubstr("first"));
    EXPECT_THAT(mLog, testing::IsEmpty());
}

TEST_F(FileSettingsTest, SetsEveryUnreadableFileAsideAndUsesThePreviousOne) {
    Store("older");
    Store("newer");
    const std::string whole = mFolder.Read("settings.json");
    const std::pair<std::string, std::string> cases[] = {{whole.substr(0, whole.size() / 2), ".unreadable"},
                                                         {std::string("\0\xff junk", 7), ".unreadable2"},
                                                         {"[1]", ".unreadable3"},
                                                         {"", ".unreadable4"}};
    for (const auto& [damaged, suffix] : cases) {
        ClearLog();
        mFolder.Write("settings.json", damaged);
        EXPECT_EQ(Stored(), "older");
        EXPECT_TRUE(Logged("set aside") && Logged("previous"));
    }
    Store("newest");
    EXPECT_THAT(mFolder.Read("settings.json.bak"), HasSubstr("older"));
    for (const auto& [damaged, suffix] : cases)
        EXPECT_EQ(mFolder.Read("settings.json" + suffix), damaged);
}

TEST_F(FileSettingsTest, StartsEmptyAndLosesNeitherWhenBothFilesAreDamaged) {
    mFolder.Write("settings.json", "one");
    mFolder.Write("settings.json.bak", "two");
    EXPECT_EQ(Stored(), "missing");
    EXPECT_EQ(mFolder.Read("settings.json.unreadable") + mFolder.Read("settings.json.bak.unreadable"), "onetwo");
}

TEST_F(FileSettingsTest, ReportsAWriteThatStopsHalfWayAndTriesAgain) {
    Store("safe");
    FileSettings settings(mFolder.Path());
    settings.SetString("key", std::string(5000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{1000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool flushed = settings.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(mErrors, testing::ElementsAre(HasSubstr("could not write")));
    EXPECT_THAT(mFolder.Read("settings.json"), HasSubstr("safe"));
    EXPECT_TRUE(settings.Flush());
    EXPECT_THAT(mFolder.Read("settings.json"), HasSubstr("xxxx"));
}

TEST_F(FileSettingsTest, RefusesASecondGameAndAnUnusableFolder) {
    {
        const FileSettings first(mFolder.Path());
        EXPECT_THAT([this] { Stored(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    Store("free again");
    EXPECT_THAT([this] { FileSettings(mFolder.Path() / "settings.json/inside"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

} // namespace
