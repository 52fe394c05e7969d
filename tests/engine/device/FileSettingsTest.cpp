#include "engine/device/system/FileSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Sha256.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trust = StoredSettings::Trust;

namespace {

// What the texts of these tests must look like to be read.
bool Readable(std::string_view text) {
    return text.starts_with("save ");
}

// A settings file whose entry has the check of `checked`, as a flush of that text would leave it.
std::string Checked(const std::string& entry, nlohmann::json others = nlohmann::json::object(),
                    std::string checked = {}) {
    others["entry"] = entry;
    others["entry.sha256"] = Sha256Hex(checked.empty() ? entry : checked);
    return others.dump();
}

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

TEST_F(FileSettingsTest, GoesOnFromThePreviousCopyWhenTheGuardedTextIsNotWhole) {
    const std::string sound = Checked("save 2", {{"language", "vi"}});
    nlohmann::json withoutCheck = nlohmann::json::parse(sound);
    withoutCheck.erase("entry.sha256");
    withoutCheck["entry"] = "junk";
    const std::string damaged[] = {
        Checked("save 3", {{"language", "vi"}}, "save 2"),
        R"({"language": "vi", "entry": "", "entry.sha256": ")" + Sha256Hex("save 2") + R"("})",
        R"({"language": "vi", "entry.sha256": ")" + Sha256Hex("save 2") + R"("})",
        R"({"language": "vi"})",
        "{}",
        withoutCheck.dump(),
        sound.substr(0, sound.size() / 2),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        const TempFolder folder;
        folder.Write("settings.json", text);
        folder.Write("settings.json.bak", sound);
        {
            FileSettings settings(folder.Path());
            EXPECT_EQ(settings.Guard("entry", Readable), Trust::Restored);
            EXPECT_EQ(settings.GetString("entry"), "save 2");
            // Those of a file that cannot be read at all are the previous copy's.
            const bool hasLanguage = text.find("vi") != std::string::npos || !nlohmann::json::accept(text);
            EXPECT_EQ(settings.GetString("language"), hasLanguage ? "vi" : "");
            ASSERT_THAT(settings.KeptAside(), testing::SizeIs(1));
            EXPECT_EQ(Resources::ReadFile(settings.KeptAside()[0]), text);
            settings.SetString("entry", "save 4");
            ASSERT_TRUE(settings.Flush());
            EXPECT_EQ(folder.Read("settings.json.bak"), sound);
        }
        FileSettings settings(folder.Path());
        EXPECT_EQ(settings.Guard("entry", Readable), Trust::Whole);
        EXPECT_EQ(settings.GetString("entry"), "save 4");
    }
}

TEST_F(FileSettingsTest, TellsWhatItMadeOfTheGuardedText) {
    struct Case {
        std::string current, previous; // "-" for no file
        Trust trust;
        const char* entry;
        std::size_t keptAside;
    };
    const std::string older = Checked("save 1"), newer = Checked("save 2");
    const Case cases[] = {
        {"-", "-", Trust::Whole, "", 0},
        {R"({"language": "vi"})", "-", Trust::Whole, "", 0},
        {newer, older, Trust::Whole, "save 2", 0},
        {R"({"entry": "save 0"})", "-", Trust::Whole, "save 0", 0}, // written before there were checks
        {"-", newer, Trust::Whole, "save 2", 0},                    // a flush cut short between its renames
        {"not json", newer, Trust::Restored, "save 2", 1},
        {"not json", "-", Trust::Damaged, "", 1},
        {"not json", "not json either", Trust::Damaged, "", 2},
        {Checked("save 3", {}, "save 2"), Checked("save 0", {}, "save 1"), Trust::Damaged, "save 3", 2},
        {R"({})", Checked("save 0", {}, "save 1"), Trust::Damaged, "save 0", 2},
        {"not json", Checked("save 0", {}, "save 1"), Trust::Damaged, "save 0", 2},
        {R"({"entry": "junk"})", "-", Trust::Damaged, "junk", 1},
    };
    for (const auto& [current, previous, trust, entry, keptAside] : cases) {
        SCOPED_TRACE(current + " | " + previous);
        const TempFolder folder;
        if (current != "-")
            folder.Write("settings.json", current);
        if (previous != "-")
            folder.Write("settings.json.bak", previous);
        {
            FileSettings settings(folder.Path());
            EXPECT_EQ(settings.Guard("entry", Readable), trust);
            EXPECT_EQ(settings.GetString("entry"), entry);
            EXPECT_THAT(settings.KeptAside(), testing::SizeIs(keptAside));
            settings.SetString("other", "changed");
            ASSERT_TRUE(settings.Flush());
        }
        // What is left is checked again, so that it counts as damaged only once.
        if (Readable(entry)) {
            EXPECT_EQ(FileSettings(folder.Path()).Guard("entry", Readable), Trust::Whole);
        }
    }
}

TEST_F(FileSettingsTest, RefusesASaveThatIsNoFileOrMayNotBeReadAndLeavesItAsItIs) {
    mkfifo((mFolder.Path() / "settings.json").c_str(), 0600);
    EXPECT_THAT([this] { FileSettings settings(mFolder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.json is not a regular file")));
    EXPECT_TRUE(std::filesystem::is_fifo(mFolder.Path() / "settings.json"));
    std::filesystem::remove(mFolder.Path() / "settings.json");

    std::filesystem::create_directory(mFolder.Path() / "settings.json.bak");
    EXPECT_THAT([this] { FileSettings settings(mFolder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.json.bak is not a regular file")));
    std::filesystem::remove(mFolder.Path() / "settings.json.bak");

    // Permissions do not hold back the superuser, so the try is made as somebody else.
    Store("private");
    chmod(mFolder.Path().c_str(), 0777);
    chmod((mFolder.Path() / "settings.json").c_str(), 0);
    const auto tryAsSomebodyElse = [this] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        try {
            FileSettings settings(mFolder.Path());
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            _exit(1);
        }
        _exit(0);
    };
    EXPECT_EXIT(tryAsSomebodyElse(), testing::ExitedWithCode(1), "cannot read the save .*settings.json: Permission");
    chmod((mFolder.Path() / "settings.json").c_str(), 0600);
    EXPECT_THAT(mFolder.Read("settings.json"), HasSubstr("private"));
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "settings.json.unreadable"));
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
