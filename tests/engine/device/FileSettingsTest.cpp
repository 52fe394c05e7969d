#include "engine/device/system/FileSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Sha256.h"
#include "engine/device/system/SettingsText.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <charconv>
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

TEST_F(FileSettingsTest, ReadsAFileKeyByKeyAndDropsOnlyWhatItCannotRead) {
    struct Case {
        const char* what;
        std::string text;
        std::map<std::string, std::string> read;
        bool whole;
    };
    const Case cases[] = {
        {"a comma too many", "{\"a\": \"1\",\n \"b\": \"2\",\n}\n", {{"a", "1"}, {"b", "2"}}, true},
        {"numbers and truth values",
         R"({"a": 5, "b": -0.5e3, "c": true, "d": null})",
         {{"a", "5"}, {"b", "-0.5e3"}, {"c", "true"}, {"d", "null"}},
         true},
        {"escapes", R"({"a\u00e9": "x\"\\\n\ud83d\ude00"})", {{"a\u00e9", "x\"\\\n\U0001F600"}}, true},
        {"a list", R"({"a": "1", "FailedEvents": ["x", {"y": "]"}], "b": "2"})", {{"a", "1"}, {"b", "2"}}, false},
        {"a number too large", R"({"a": "1", "b": 1e999, "c": "3"})", {{"a", "1"}, {"c", "3"}}, false},
        {"a word", R"({"a": yes, "c": "3"})", {{"c", "3"}}, false},
        {"cut short", R"({"a": "1", "b": "tw)", {{"a", "1"}}, false},
        {"a quote lost", R"({"a": "1", "b: "2", "c": "3"})", {{"a", "1"}, {"c", "3"}}, false},
        {"no brace at the end", R"({"a": "1")", {{"a", "1"}}, false},
        {"more after the end", R"({"a": "1"} {"b": "2"})", {{"a", "1"}}, false},
        {"not an object", "[1]", {}, false},
        {"junk", std::string("\0\xff junk", 7), {}, false},
        {"nothing", "", {}, false},
    };
    for (const auto& [what, text, read, whole] : cases) {
        SCOPED_TRACE(what);
        const SettingsText found = ReadSettingsText(text);
        EXPECT_EQ(found.entries, (StoredSettings::Entries(read.begin(), read.end())));
        EXPECT_EQ(found.problems.empty(), whole) << testing::PrintToString(found.problems);
    }
}

// What a start makes of the three copies: the newest sound one, whatever its place, with a word only when the current
// copy lost its entry. Nothing moves until the first flush, which sets aside what it would otherwise replace.
TEST_F(FileSettingsTest, GoesOnFromTheNewestSoundCopyAndMovesNothingUntilItFlushes) {
    struct Case {
        const char* what;
        std::string temporary, current, previous; // "-" for no file
        Trust trust;
        const char* entry;
        std::vector<std::string> keptAside; // the files of the copies set aside at the flush
        const char* previousAfter;          // the previous copy's entry after the first flush
    };
    const std::string one = Checked("save 1"), two = Checked("save 2", {{"language", "vi"}}), three = Checked("save 3");
    const std::string languageOnly = R"({"language": "vi"})";
    const std::string twoWithList = two.substr(0, two.size() - 1) + R"(, "FailedEvents": ["x"]})";
    const Case cases[] = {
        {"nothing stored", "-", "-", "-", Trust::Whole, "", {}, ""},
        {"no entry yet", "-", languageOnly, "-", Trust::Whole, "", {}, ""},
        {"two flushes", "-", two, one, Trust::Whole, "save 2", {}, "save 2"},
        {"written before checks", "-", R"({"entry": "save 0"})", "-", Trust::Whole, "save 0", {}, "save 0"},
        {"cut after the write", three, two, one, Trust::Whole, "save 3", {}, "save 3"},
        {"cut after the first rename", three, "-", two, Trust::Whole, "save 3", {}, "save 3"},
        {"a stale temporary copy", one, two, one, Trust::Whole, "save 2", {}, "save 2"},
        {"cut in the write", three.substr(0, 20), two, one, Trust::Whole, "save 2", {}, "save 2"},
        {"a temporary copy of an earlier build", Checked("save x"), two, one, Trust::Whole, "save x", {}, "save x"},
        {"a damaged previous copy", "-", two, "junk", Trust::Whole, "save 2", {"settings.json.bak"}, "save 2"},
        {"a list beside a sound entry", "-", twoWithList, one, Trust::Whole, "save 2", {"settings.json"}, "save 1"},
        {"a damaged entry",
         "-",
         Checked("save 3", {}, "save 2"),
         two,
         Trust::Restored,
         "save 2",
         {"settings.json"},
         "save 2"},
        {"not json", "-", "not json", two, Trust::Restored, "save 2", {"settings.json"}, "save 2"},
        {"the language alone", "-", languageOnly, two, Trust::Restored, "save 2", {}, "save 2"},
        {"cut short without a check",
         "-",
         R"({"entry": "save 5", "x": "tr)",
         two,
         Trust::Restored,
         "save 2",
         {"settings.json"},
         "save 2"},
        {"a damaged first save",
         "-",
         Checked("save 3", {}, "save 2"),
         languageOnly,
         Trust::DamagedWithoutCopy,
         "save 3",
         {"settings.json"},
         ""},
        {"junk alone", "-", R"({"entry": "junk"})", "-", Trust::DamagedWithoutCopy, "junk", {"settings.json"}, ""},
        {"both junk",
         "-",
         "not json",
         "not json either",
         Trust::Damaged,
         "",
         {"settings.json", "settings.json.bak"},
         ""},
        {"both damaged",
         "-",
         Checked("save 3", {}, "save 2"),
         Checked("save 0", {}, "save 1"),
         Trust::Damaged,
         "save 3",
         {"settings.json", "settings.json.bak"},
         ""},
    };
    const auto order = [](std::string_view text) -> std::optional<std::uint64_t> {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(text.data() + 5, text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    };
    for (const auto& [what, temporary, current, previous, trust, entry, keptAside, previousAfter] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        for (const auto& [name, text] :
             {std::pair{"settings.json.tmp", temporary}, {"settings.json", current}, {"settings.json.bak", previous}})
            if (text != "-")
                folder.Write(name, text);
        const auto before = folder.Contents();
        {
            FileSettings settings(folder.Path());
            EXPECT_EQ(settings.Guard("entry", Readable, order), trust);
            EXPECT_EQ(settings.GetString("entry"), entry);
            if (temporary == "-" && current.find("language") != std::string::npos) {
                EXPECT_EQ(settings.GetString("language"), "vi");
            }
            EXPECT_EQ(folder.Contents(), before) << "before the flush";
            std::vector<std::string> kept;
            for (const std::string& place : settings.KeptAside())
                kept.push_back(std::filesystem::path(place).filename().string());
            std::vector<std::string> expected;
            for (const std::string& file : keptAside)
                expected.push_back(file + ".unreadable");
            EXPECT_EQ(kept, expected);

            settings.SetString("other", "changed");
            ASSERT_TRUE(settings.Flush());
            for (const std::string& file : keptAside)
                EXPECT_EQ(folder.Read(file + ".unreadable"), before.at(file));
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.tmp"));
        }
        // What is left has a check of its own, so that it counts as damaged only once.
        FileSettings settings(folder.Path());
        const std::string_view left = entry;
        EXPECT_EQ(settings.Guard("entry", Readable, order) == Trust::Whole, left.empty() || Readable(left));
        EXPECT_EQ(settings.GetString("entry"), entry);
        const auto after = folder.Contents();
        const std::string previousNow = after.contains("settings.json.bak") ? after.at("settings.json.bak") : "{}";
        EXPECT_EQ(ReadSettingsText(previousNow).entries["entry"], previousAfter);
    }
}

TEST_F(FileSettingsTest, AGuardedKeyDeletedTakesItsCheckWithIt) {
    {
        FileSettings settings(mFolder.Path());
        settings.Guard("entry", Readable);
        settings.SetString("entry", "save 1");
        ASSERT_TRUE(settings.Flush());
        settings.DeleteKey("entry");
        ASSERT_TRUE(settings.Flush());
        // Until a second flush the previous copy still holds it, as it would after any loss of the current one.
        settings.SetString("other", "1");
        ASSERT_TRUE(settings.Flush());
    }
    FileSettings settings(mFolder.Path());
    EXPECT_FALSE(settings.HasKey(StoredSettings::CheckKey("entry")));
    EXPECT_EQ(settings.Guard("entry", Readable), Trust::Whole);
    EXPECT_THAT(settings.KeptAside(), testing::IsEmpty());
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
