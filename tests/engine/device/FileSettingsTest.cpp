#include "engine/device/system/FileSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Refusal.h"
#include "engine/base/Sha256.h"
#include "engine/device/system/SettingsText.h"
#include "support/RefusedCalls.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <charconv>
#include <csignal>
#include <fstream>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trust = StoredSettings::Trust;
namespace fs = std::filesystem;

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

// The order that these tests' texts carry: the number after "save ".
std::optional<std::uint64_t> OrderOf(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + 5, text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Room for a thousand bytes a file, as a full disk leaves, until it goes: a write past that fails rather than ending
// the process. The lines that a death test reads fit.
class FullDisk {
public:
    FullDisk() : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit full{1000, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, mHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*mHandler)(int);
    rlimit mUsual{};
};

class FileSettingsTest : public WorldTest {
protected:
    void Store(const std::string& text) {
        FileSettings settings(mFolder.Path());
        settings.SetString("key", text);
        ASSERT_TRUE(settings.Flush());
    }
    std::string Stored() { return FileSettings(mFolder.Path()).GetString("key", "missing"); }
    // What a save cut short before its move into place leaves, with the temporary copy damaged since.
    void ArrangeADamagedTemporaryCopy(const std::string& damaged) {
        fs::remove_all(mFolder.Path());
        mFolder.Write("settings.json.tmp", damaged);
        mFolder.Write("settings.json", Checked("save 2"));
    }
    // For a death test: starts on the folder, saves a change, and ends, saying why where the save failed.
    [[noreturn]] void ExitWithASave() {
        FileSettings settings(mFolder.Path());
        settings.Guard("entry", Readable, OrderOf);
        settings.SetString("other", "changed");
        const bool flushed = settings.Flush();
        std::fputs(settings.LastFailure().c_str(), stderr);
        _exit(flushed ? 0 : 1);
    }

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
        // A surrogate without its other half is no character: it alone is replaced, and what follows is read.
        {"a lone high surrogate", R"({"a": "x\ud800\ny"})", {{"a", "x\uFFFD\ny"}}, true},
        {"a high surrogate at the end", R"({"a": "\uD800", "b": "2"})", {{"a", "\uFFFD"}, {"b", "2"}}, true},
        {"a high surrogate before a pair", R"({"a": "\ud800\ud83d\ude00"})", {{"a", "\uFFFD\U0001F600"}}, true},
        {"a lone low surrogate", R"({"a": "\udc00\u0041"})", {{"a", "\uFFFDA"}}, true},
        {"a high surrogate before a bad escape", R"({"a": "\ud800\u00g0", "b": "2"})", {{"b", "2"}}, false},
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
    // Cut inside its last write: every entry is whole but the last, or the closing brace is gone.
    const std::string threeCutAtTheEnd = three.substr(0, three.size() - 1);
    const std::string threeInEnglish = Checked("save 3", {{"language", "en"}});
    const std::string threeCutInTheLanguage = threeInEnglish.substr(0, threeInEnglish.rfind("en\"") + 1);
    const std::string oneInEnglish = Checked("save 1", {{"language", "en"}});
    const Case cases[] = {
        {"nothing stored", "-", "-", "-", Trust::Whole, "", {}, ""},
        {"no entry yet", "-", languageOnly, "-", Trust::Whole, "", {}, ""},
        {"two flushes", "-", two, one, Trust::Whole, "save 2", {}, "save 2"},
        {"written before checks", "-", R"({"entry": "save 0"})", "-", Trust::Whole, "save 0", {}, "save 0"},
        {"cut after the write", three, two, one, Trust::Whole, "save 3", {}, "save 3"},
        {"cut after the first rename", three, "-", two, Trust::Whole, "save 3", {}, "save 3"},
        {"a stale temporary copy", one, two, one, Trust::Whole, "save 2", {}, "save 2"},
        // Renamed into place only once it is synced, a temporary copy that is damaged was damaged since.
        {"a temporary copy cut before its check",
         three.substr(0, 20),
         two,
         one,
         Trust::Restored,
         "save 2",
         {"settings.json.tmp"},
         "save 2"},
        {"a damaged temporary copy",
         Checked("save 3", {}, "save 2"),
         two,
         one,
         Trust::Restored,
         "save 2",
         {"settings.json.tmp"},
         "save 2"},
        {"a damaged temporary copy alone",
         Checked("save 3", {}, "save 2"),
         "-",
         "-",
         Trust::DamagedWithoutCopy,
         "save 3",
         {"settings.json.tmp"},
         ""},
        {"a damaged temporary copy and a damaged current one",
         Checked("save 4", {}, "save 2"),
         Checked("save 3", {}, "save 2"),
         "-",
         Trust::Damaged,
         "save 4",
         {"settings.json.tmp", "settings.json"},
         ""},
        {"cut in the last bytes of the write", threeCutAtTheEnd, two, one, Trust::Whole, "save 3", {}, "save 2"},
        {"cut in the last key of the write",
         threeCutInTheLanguage,
         two,
         oneInEnglish,
         Trust::Whole,
         "save 3",
         {},
         "save 2"},
        {"cut in the last bytes, after the first rename",
         threeCutAtTheEnd,
         "-",
         two,
         Trust::Whole,
         "save 3",
         {},
         "save 2"},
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
    // Each copy's order is read once: it may have to be deciphered.
    const auto guard = [](StoredSettings& settings) {
        int orders = 0;
        const auto order = [&orders](std::string_view text) {
            ++orders;
            return OrderOf(text);
        };
        const Trust trust = settings.Guard("entry", Readable, order);
        EXPECT_LE(orders, 3);
        return trust;
    };
    for (const auto& [what, temporary, current, previous, trust, entry, keptAside, previousAfter] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        for (const auto& [name, text] :
             {std::pair{"settings.json.tmp", temporary}, {"settings.json", current}, {"settings.json.bak", previous}})
            if (text != "-")
                folder.Write(name, text);
        const auto before = folder.Contents();
        // The keys that a copy lost come from the copy before it: the current one, which holds the language.
        const bool fromTheCurrentCopy = temporary == "-" || !ReadSettingsText(temporary).problems.empty();
        {
            FileSettings settings(folder.Path());
            EXPECT_EQ(guard(settings), trust);
            EXPECT_EQ(settings.GetString("entry"), entry);
            if (fromTheCurrentCopy && current.find("language") != std::string::npos) {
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

            // A look while this game holds the folder finds the same and changes nothing, even when it flushes.
            const std::unique_ptr<StoredSettings> look = FileSettings::ToRead(folder.Path());
            EXPECT_EQ(guard(*look), trust);
            EXPECT_EQ(look->GetString("entry"), entry);
            EXPECT_EQ(look->GetString("language"), settings.GetString("language"));
            EXPECT_EQ(look->KeptAside(), settings.KeptAside());
            look->SetString("other", "looked");
            EXPECT_FALSE(look->Flush());
            EXPECT_EQ(folder.Contents(), before) << "after a look";

            settings.SetString("other", "changed");
            ASSERT_TRUE(settings.Flush());
            for (const std::string& file : keptAside)
                EXPECT_EQ(folder.Read(file + ".unreadable"), before.at(file));
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.tmp"));
            for (const char* name : {"settings.json", "settings.json.bak"})
                if (std::filesystem::exists(folder.Path() / name)) {
                    EXPECT_THAT(ReadSettingsText(folder.Read(name)).problems, testing::IsEmpty()) << name;
                }
        }
        // What is left has a check of its own, so that it counts as damaged only once.
        FileSettings settings(folder.Path());
        const std::string_view left = entry;
        EXPECT_EQ(guard(settings) == Trust::Whole, left.empty() || Readable(left));
        EXPECT_EQ(settings.GetString("entry"), entry);
        const auto after = folder.Contents();
        const std::string previousNow = after.contains("settings.json.bak") ? after.at("settings.json.bak") : "{}";
        EXPECT_EQ(ReadSettingsText(previousNow).entries["entry"], previousAfter);
    }
}

// A link at the temporary copy's name, or at the scratch name that a flush writes its copy under, is no copy of the
// game's, so it is neither read nor written through. A link at the current one's is read, as the player may keep the
// save elsewhere, and so is one at the previous one's; neither is written into. A flush replaces a link at the current
// name but never renames it: what was read through it becomes the previous copy as a file of its own, since a link
// there to the previous name would come to point at itself.
TEST_F(FileSettingsTest, WritesItsCopiesAsNewFilesOfItsOwnAndNeverThroughALink) {
    struct Case {
        std::string at;
        // A name in the folder, after a slash for its whole path, or nothing for the file elsewhere.
        std::string to;
        std::string elsewhere;
    };
    const char* const names[] = {"settings.json.tmp.new", "settings.json.tmp", "settings.json", "settings.json.bak"};
    std::vector<Case> cases;
    for (const std::string& elsewhere : {std::string("a file of the player's"), Checked("save 9")})
        for (const char* at : names)
            cases.push_back({at, "", elsewhere});
    // The player's own copy before, named either way, and the name that a flush first writes its new copy to.
    for (const char* to : {"settings.json.bak", "/settings.json.bak", "settings.json.tmp"})
        cases.push_back({"settings.json", to, ""});
    for (const auto& [at, to, elsewhere] : cases) {
        SCOPED_TRACE(fmt::format("{} a link to {}", at, to.empty() ? elsewhere : to));
        const TempFolder folder, outside;
        outside.Write("elsewhere", elsewhere);
        folder.Write("settings.json", Checked("save 2"));
        folder.Write("settings.json.bak", Checked("save 1"));
        fs::remove(folder.Path() / at);
        fs::create_symlink(to.empty()            ? outside.Path() / "elsewhere"
                           : to.starts_with('/') ? folder.Path() / to.substr(1)
                                                 : fs::path(to),
                           folder.Path() / at);
        // The save that the start goes on from, and each flush keeps as the previous copy.
        std::string before = at != "settings.json"                      ? "save 2"
                             : to.empty() && elsewhere.starts_with('{') ? "save 9"
                                                                        : "save 1";
        {
            FileSettings settings(folder.Path());
            settings.Guard("entry", Readable);
            EXPECT_EQ(settings.GetString("entry"), before);
            for (const char* text : {"save 10", "save 11"}) {
                settings.SetString("entry", text);
                ASSERT_TRUE(settings.Flush());
                EXPECT_EQ(outside.Read("elsewhere"), elsewhere);
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "settings.json")));
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "settings.json.bak")));
                EXPECT_EQ(ReadSettingsText(folder.Read("settings.json.bak")).entries["entry"], before);
                for (const char* gone : {"settings.json.tmp", "settings.json.tmp.new"})
                    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / gone))) << gone;
                EXPECT_EQ(FileSettings::ToRead(folder.Path())->GetString("entry"), text);
                before = text;
            }
        }
        EXPECT_EQ(FileSettings(folder.Path()).GetString("entry"), "save 11");
    }
}

// What it opened and locked is the folder it writes, whatever comes to lie at the folder's name.
TEST_F(FileSettingsTest, WritesIntoTheFolderThatItHolds) {
    const fs::path held = mFolder.Path() / "saves", moved = mFolder.Path() / "moved";
    {
        FileSettings settings(held);
        fs::rename(held, moved);
        fs::create_directory(held);
        settings.SetString("key", "kept");
        ASSERT_TRUE(settings.Flush());
    }
    EXPECT_TRUE(fs::is_empty(held));
    EXPECT_EQ(FileSettings(moved).GetString("key"), "kept");
}

// Whatever lies at the name that a damaged copy would be kept under stays as it was, a link to nowhere or to itself
// too, there at the start or only at the flush; the copy goes under the next free name, and the game goes on.
TEST_F(FileSettingsTest, SetsADamagedCopyAsideUnderAFreeNameAndReplacesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a link to nowhere", [](const fs::path& at) { fs::create_symlink("nowhere", at); }},
        {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
        {"a file", [](const fs::path& at) { std::ofstream(at) << "mine"; }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    // The damaged copy, renamed aside, or at the temporary name linked, beside the sound copy after it.
    const std::pair<std::string, std::string> places[] = {{"settings.json", "settings.json.bak"},
                                                          {"settings.json.tmp", "settings.json"}};
    for (const auto& [what, make] : cases)
        for (const auto& [damaged, sound] : places)
            for (const bool beforeTheStart : {true, false}) {
                SCOPED_TRACE(fmt::format("{} at {}, {} the start", what, damaged, beforeTheStart ? "before" : "after"));
                const TempFolder folder, other;
                folder.Write(damaged, "not json");
                folder.Write(sound, Checked("save 2"));
                const fs::path taken = folder.Path() / (damaged + ".unreadable");
                make(other.Path() / taken.filename());
                const auto status = fs::symlink_status(other.Path() / taken.filename()).type();
                const auto looksAsItWas = [&] {
                    EXPECT_EQ(fs::symlink_status(taken).type(), status);
                    if (fs::is_symlink(fs::symlink_status(taken))) {
                        EXPECT_EQ(fs::read_symlink(taken), fs::read_symlink(other.Path() / taken.filename()));
                    }
                    EXPECT_EQ(folder.Read(taken.filename()), other.Read(taken.filename()));
                };
                std::optional<FileSettings> settings;
                if (beforeTheStart)
                    make(taken);
                settings.emplace(folder.Path());
                if (!beforeTheStart)
                    make(taken);
                EXPECT_EQ(settings->Guard("entry", Readable), Trust::Restored);
                EXPECT_EQ(settings->GetString("entry"), "save 2");
                settings->SetString("other", "changed");
                ASSERT_TRUE(settings->Flush());
                EXPECT_THAT(settings->KeptAside(), testing::ElementsAre(taken.string() + "2"));
                settings.reset();
                looksAsItWas();
                EXPECT_EQ(folder.Read(taken.filename().string() + "2"), "not json");
                EXPECT_EQ(FileSettings(folder.Path()).Guard("entry", Readable), Trust::Whole);
            }
}

// Where the kernel guards other users' files from links, or the file system has none, a damaged temporary copy is kept
// aside by a copy of its own bytes, and the save lands. The copy takes its name aside only once it is whole and synced,
// so that a save that fails, or is cut short, leaves the temporary copy where a start reads it and nothing at a name
// aside, and the save after it keeps the bytes under the name that it would have.
TEST_F(FileSettingsTest, KeepsADamagedTemporaryCopyByACopyWhereNoLinkCanBeMade) {
    enum class End { Lands, Fails, Cut };
    struct Case {
        const char* what;
        int linkError;
        std::function<void()> meanwhile; // in the game's process, before its flush
        End end;
        const char* said; // the end of the flush's failure, where it fails
        const char* keptAs;
    };
    std::optional<FullDisk> fullDisk;
    const Case cases[] = {
        {"links to another user's file refused", EPERM, {}, End::Lands, "", "settings.json.tmp.unreadable"},
        {"too many links", EMLINK, {}, End::Lands, "", "settings.json.tmp.unreadable"},
        {"no links at all", EOPNOTSUPP, {}, End::Lands, "", "settings.json.tmp.unreadable"},
        {"a file of the player's at the name aside", EPERM,
         [this] { mFolder.Write("settings.json.tmp.unreadable", "mine"); }, End::Lands, "",
         "settings.json.tmp.unreadable2"},
        {"a failure of the disk",
         EIO,
         {},
         End::Fails,
         "so it is not written over: Input/output error",
         "settings.json.tmp.unreadable"},
        {"a full disk for the copy", EPERM, [&] { fullDisk.emplace(); }, End::Fails,
         "so it is not written over: File too large", "settings.json.tmp.unreadable"},
        {"a copy that cannot be synced", EPERM, [] { RefuseCalls({SYS_fsync}, EIO); }, End::Fails,
         "so it is not written over: Input/output error", "settings.json.tmp.unreadable"},
        {"cut at the copy's sync", EPERM, [] { EndAtCalls({SYS_fsync}); }, End::Cut, "",
         "settings.json.tmp.unreadable"},
    };
    const std::string damaged = Checked("save 3", {{"padding", std::string(5000, 'x')}}, "save 2");
    for (const auto& [what, linkError, meanwhile, end, said, keptAs] : cases) {
        SCOPED_TRACE(what);
        ArrangeADamagedTemporaryCopy(damaged);
        const auto flushWithoutLinks = [&](int error, const std::function<void()>& before) {
            RefuseCalls({SYS_linkat}, error);
            if (before)
                before();
            ExitWithASave();
        };
        if (end == End::Cut) {
            EXPECT_EXIT(flushWithoutLinks(linkError, meanwhile), testing::KilledBySignal(SIGSYS), "");
        } else {
            EXPECT_EXIT(flushWithoutLinks(linkError, meanwhile), testing::ExitedWithCode(end == End::Fails ? 1 : 0),
                        said);
        }
        if (end != End::Lands) {
            EXPECT_EQ(mFolder.Read("settings.json.tmp"), damaged);
            for (const auto& [name, bytes] : mFolder.Contents())
                EXPECT_THAT(name, testing::Not(HasSubstr("unreadable")));
            EXPECT_EQ(FileSettings(mFolder.Path()).Guard("entry", Readable, OrderOf), Trust::Restored);
            // The next save, where links are still refused, lands.
            EXPECT_EXIT(flushWithoutLinks(EPERM, {}), testing::ExitedWithCode(0), "");
        }
        const fs::path kept = mFolder.Path() / keptAs;
        EXPECT_EQ(mFolder.Read(keptAs), damaged);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
        EXPECT_EQ(fs::hard_link_count(kept), 1U);
        EXPECT_FALSE(fs::exists(mFolder.Path() / "settings.json.tmp"));
        EXPECT_FALSE(fs::exists(mFolder.Path() / (std::string(keptAs) + "2")));
        EXPECT_EQ(FileSettings(mFolder.Path()).GetString("other"), "changed");
    }
}

// A flush cut short once a damaged temporary copy was kept aside leaves it at both names. The name aside that holds
// its bytes, as a second name of the file or as a copy, is the one it is kept under: the next save leaves one. A copy
// there may be in the cache alone, as a run cut short before its sync leaves one, so it is synced before the temporary
// copy is replaced; a second name is the file that a start read.
TEST_F(FileSettingsTest, KeepsADamagedTemporaryCopyUnderTheNameAsideThatHoldsItAlready) {
    const std::string damaged = Checked("save 3", {}, "save 2");
    struct Case {
        const char* how;
        std::function<void(const fs::path&, const fs::path&)> keep;
        const char* firstSync; // what a flush whose every sync fails says
    };
    const Case cases[] = {
        {"a second name", [](const fs::path& file, const fs::path& at) { fs::create_hard_link(file, at); },
         "could not sync the folder"},
        {"a copy", [](const fs::path& file, const fs::path& at) { fs::copy_file(file, at); },
         "could not set .*settings.json.tmp aside as settings.json.tmp.unreadable, so it is not written over: "
         "Input/output error"},
    };
    for (const auto& [how, keep, firstSync] : cases) {
        SCOPED_TRACE(how);
        ArrangeADamagedTemporaryCopy(damaged);
        keep(mFolder.Path() / "settings.json.tmp", mFolder.Path() / "settings.json.tmp.unreadable");
        const auto before = mFolder.Contents();
        const auto flushWithoutSyncs = [this] {
            RefuseCalls({SYS_fsync}, EIO);
            ExitWithASave();
        };
        EXPECT_EXIT(flushWithoutSyncs(), testing::ExitedWithCode(1), firstSync);
        EXPECT_EQ(mFolder.Contents(), before);
        {
            FileSettings settings(mFolder.Path());
            EXPECT_EQ(settings.Guard("entry", Readable, OrderOf), Trust::Restored);
            EXPECT_THAT(settings.KeptAside(),
                        testing::ElementsAre((mFolder.Path() / "settings.json.tmp.unreadable").string()));
            settings.SetString("other", "changed");
            ASSERT_TRUE(settings.Flush());
        }
        const auto contents = mFolder.Contents();
        EXPECT_EQ(contents.at("settings.json.tmp.unreadable"), damaged);
        EXPECT_FALSE(contents.contains("settings.json.tmp.unreadable2"));
        EXPECT_FALSE(contents.contains("settings.json.tmp"));
    }
}

// Whether a file at the name aside holds the damaged temporary copy's bytes is told without reading either, where it is
// a second name of the file or its size differs: a big file of the player's there costs no memory. The file is made
// once the start has looked, so that the flush meets it, and from then on the process ends at any read.
TEST_F(FileSettingsTest, TellsASecondNameOrAFileOfAnotherSizeAsideWithoutReadingIt) {
    const std::string damaged = Checked("save 3", {}, "save 2");
    const std::tuple<const char*, std::function<void(const fs::path&, const fs::path&)>, const char*> cases[] = {
        {"a second name", [](const fs::path& file, const fs::path& at) { fs::create_hard_link(file, at); },
         "settings.json.tmp.unreadable"},
        {"a bigger file", [](const fs::path&, const fs::path& at) { std::ofstream(at) << std::string(1 << 20, 'x'); },
         "settings.json.tmp.unreadable2"},
        {"a smaller file", [](const fs::path&, const fs::path& at) { std::ofstream(at) << "x"; },
         "settings.json.tmp.unreadable2"},
    };
    for (const auto& [what, make, keptAs] : cases) {
        SCOPED_TRACE(what);
        ArrangeADamagedTemporaryCopy(damaged);
        const auto flushWithoutReads = [&] {
            FileSettings settings(mFolder.Path());
            settings.Guard("entry", Readable, OrderOf);
            settings.SetString("other", "changed");
            make(mFolder.Path() / "settings.json.tmp", mFolder.Path() / "settings.json.tmp.unreadable");
            EndAtCalls({SYS_read, SYS_pread64, SYS_readv, SYS_preadv});
            _exit(settings.Flush() ? 0 : 1);
        };
        EXPECT_EXIT(flushWithoutReads(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(mFolder.Read(keptAs), damaged);
        EXPECT_FALSE(fs::exists(mFolder.Path() / "settings.json.tmp"));
    }
}

// A link that shows a file that another of the names shows too, as one from settings.json to settings.json.bak does,
// holds no copy of its own. So a damaged file there is told as one copy, and kept aside once, under a name of its own
// that holds its bytes after the save; no link is renamed aside.
TEST_F(FileSettingsTest, TellsAndKeepsAsideOneDamagedFileUnderTwoNamesOnce) {
    struct Case {
        const char* link;
        std::string to; // after a slash for the whole path
        const char* damaged;
        bool soundPrevious; // a sound settings.json.bak beside them
        Trust trust;
        const char* keptAs;
    };
    const Case cases[] = {
        {"settings.json", "settings.json.bak", "settings.json.bak", false, Trust::DamagedWithoutCopy,
         "settings.json.bak.unreadable"},
        {"settings.json", "/settings.json.bak", "settings.json.bak", false, Trust::DamagedWithoutCopy,
         "settings.json.bak.unreadable"},
        {"settings.json", "settings.json.tmp", "settings.json.tmp", true, Trust::Restored,
         "settings.json.tmp.unreadable"},
        {"settings.json.bak", "settings.json", "settings.json", false, Trust::DamagedWithoutCopy,
         "settings.json.unreadable"},
    };
    const std::string damaged = Checked("save 3", {}, "save 2");
    for (const auto& [link, to, damagedAt, soundPrevious, trust, keptAs] : cases) {
        SCOPED_TRACE(fmt::format("{} a link to {}", link, to));
        fs::remove_all(mFolder.Path());
        mFolder.Write(damagedAt, damaged);
        if (soundPrevious)
            mFolder.Write("settings.json.bak", Checked("save 1"));
        fs::create_symlink(to.starts_with('/') ? mFolder.Path() / to.substr(1) : fs::path(to), mFolder.Path() / link);
        {
            FileSettings settings(mFolder.Path());
            EXPECT_EQ(settings.Guard("entry", Readable, OrderOf), trust);
            EXPECT_THAT(settings.KeptAside(), testing::ElementsAre((mFolder.Path() / keptAs).string()));
            settings.SetString("entry", "save 4");
            ASSERT_TRUE(settings.Flush());
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mFolder.Path() / keptAs)));
        EXPECT_EQ(mFolder.Read(keptAs), damaged);
        for (const auto& entry : fs::directory_iterator(mFolder.Path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == keptAs || name.find("unreadable") == std::string::npos) << name;
        }
        FileSettings after(mFolder.Path());
        EXPECT_EQ(after.Guard("entry", Readable, OrderOf), Trust::Whole);
        EXPECT_EQ(after.GetString("entry"), "save 4");
    }
}

// A pipe or a folder at any of the names stops the start, and a look at the settings alike; it is left as it lies. So
// does a folder at the scratch name, which every flush would fail to remove, but not a look, which reads no such name.
// Whatever else lies there, a flush removes.
TEST_F(FileSettingsTest, RefusesASaveThatIsNoFileOrMayNotBeReadAndLeavesItAsItIs) {
    const auto pipe = [](const fs::path& at) { mkfifo(at.c_str(), 0600); };
    const auto folder = [](const fs::path& at) { fs::create_directory(at); };
    const auto fullFolder = [](const fs::path& at) { fs::create_directories(at / "inside"); };
    const std::pair<const char*, std::function<void(const fs::path&)>> noFiles[] = {
        {"settings.json", pipe},       {"settings.json.tmp", pipe},       {"settings.json.tmp", folder},
        {"settings.json.bak", folder}, {"settings.json.tmp.new", folder}, {"settings.json.tmp.new", fullFolder}};
    for (const auto& [name, make] : noFiles) {
        const fs::path at = mFolder.Path() / name;
        make(at);
        const bool scratch = std::string_view(name) == "settings.json.tmp.new";
        if (scratch)
            mFolder.Write("settings.json", R"({"key": "read"})");
        const auto type = fs::symlink_status(at).type();
        const auto refused = ThrowsMessage<Refusal>(HasSubstr(fmt::format("{} is not a regular file", name)));
        EXPECT_THAT([this] { FileSettings settings(mFolder.Path()); }, refused);
        if (scratch) {
            EXPECT_EQ(FileSettings::ToRead(mFolder.Path())->GetString("key"), "read");
        } else {
            EXPECT_THAT([this] { FileSettings::ToRead(mFolder.Path()); }, refused);
        }
        EXPECT_EQ(fs::symlink_status(at).type(), type);
        fs::remove_all(at);
        fs::remove(mFolder.Path() / "settings.json");
    }
    pipe(mFolder.Path() / "settings.json.tmp.new");
    Store("past a pipe");
    EXPECT_FALSE(fs::exists(fs::symlink_status(mFolder.Path() / "settings.json.tmp.new")));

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

// A flush that fails says which file and which step, leaves the copy that a start goes on from as it was, and is
// tried again. A start on a temporary copy cut in its last bytes goes on from it, and so must the next start; so it
// must on what is left of a damaged temporary copy, which the flush keeps aside but leaves at its name.
TEST_F(FileSettingsTest, ReportsAFlushThatFailsAndTriesAgain) {
    enum class Start { Sound, Torn, DamagedAlone };
    struct Case {
        const char* what;
        Start start;
        std::function<void()> fail, mend;
        std::string error;
    };
    const fs::path previous = mFolder.Path() / "settings.json.bak";
    const std::string scratch = (mFolder.Path() / "settings.json.tmp.new").string();
    std::optional<FullDisk> fullDisk;
    const auto fillTheDisk = [&] { fullDisk.emplace(); };
    const auto emptyTheDisk = [&] { fullDisk.reset(); };
    const std::string fullDiskError = fmt::format("could not write {}: File too large", scratch);
    const Case cases[] = {
        {"a full disk", Start::Sound, fillTheDisk, emptyTheDisk, fullDiskError},
        {"a full disk after a start on a torn temporary copy", Start::Torn, fillTheDisk, emptyTheDisk, fullDiskError},
        {"a full disk after a start on a damaged temporary copy alone", Start::DamagedAlone, fillTheDisk, emptyTheDisk,
         fullDiskError},
        {"a folder where the previous copy goes", Start::Sound,
         [&] {
             fs::remove(previous);
             fs::create_directories(previous / "inside");
         },
         [&] { fs::remove_all(previous); },
         fmt::format("could not rename {} to settings.json.bak: Is a directory",
                     (mFolder.Path() / "settings.json").string())},
    };
    const std::string newest = Checked("save 3");
    // What a start would go on from.
    const auto look = [this] {
        std::unique_ptr<StoredSettings> settings = FileSettings::ToRead(mFolder.Path());
        settings->Guard("entry", Readable, OrderOf);
        return settings;
    };
    for (const auto& [what, start, fail, mend, error] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(mFolder.Path());
        if (start == Start::DamagedAlone) {
            mFolder.Write("settings.json.tmp", Checked("save 3", {}, "save 2"));
        } else {
            mFolder.Write("settings.json.bak", Checked("save 1"));
            mFolder.Write("settings.json", Checked("save 2"));
        }
        if (start == Start::Torn)
            mFolder.Write("settings.json.tmp", newest.substr(0, newest.size() - 1));
        const std::string entry = start == Start::Sound ? "save 2" : "save 3";
        FileSettings settings(mFolder.Path());
        settings.Guard("entry", Readable, OrderOf);
        ASSERT_EQ(settings.GetString("entry"), entry);
        settings.SetString("other", std::string(5000, 'x'));
        ClearLog();
        fail();
        const bool flushed = settings.Flush();
        mend();
        EXPECT_FALSE(flushed);
        EXPECT_THAT(mErrors, testing::ElementsAre(error));
        EXPECT_EQ(settings.LastFailure(), error);
        EXPECT_EQ(look()->GetString("entry"), entry);
        EXPECT_TRUE(settings.Flush());
        EXPECT_EQ(settings.LastFailure(), "");
        EXPECT_EQ(look()->GetString("entry"), entry);
        EXPECT_EQ(look()->GetString("other"), std::string(5000, 'x'));
        EXPECT_THAT(ReadSettingsText(mFolder.Read("settings.json")).problems, testing::IsEmpty());
    }
}

// Reading the settings only, as the message of a refused start does: the folder is neither made nor locked.
TEST_F(FileSettingsTest, SettingsOpenedToReadTakeNoLockAndChangeNothing) {
    // A folder that is not there, or cannot be one, holds nothing.
    mFolder.Write("a file", "not a folder");
    for (const fs::path& nowhere : {mFolder.Path() / "missing", mFolder.Path() / "a file" / "inside"}) {
        std::unique_ptr<StoredSettings> look = FileSettings::ToRead(nowhere);
        EXPECT_EQ(look->Guard("key", Readable), Trust::Whole);
        look->SetString("key", "looked");
        EXPECT_FALSE(look->Flush());
    }
    EXPECT_FALSE(fs::exists(mFolder.Path() / "missing"));

    Store("stored");
    const FileSettings game(mFolder.Path());
    const std::unique_ptr<StoredSettings> look = FileSettings::ToRead(mFolder.Path());
    EXPECT_EQ(look->GetString("key"), "stored");
    const auto before = mFolder.Contents();
    look->SetString("key", "looked");
    EXPECT_FALSE(look->Flush());
    EXPECT_EQ(mFolder.Contents(), before);
    EXPECT_THAT(mErrors, testing::IsEmpty());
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
