/*
 * Tests which of several settings files a start goes on from, and what it tells the player. The
 * suite first plays three sessions on one folder and keeps their files and progress in memory.
 * Each test then lays some of these out as the temporary, current and previous copies, a few of
 * them altered, and starts the game on them. The progress, box and language that result show which
 * copy was taken. Later starts on the same folder show what the first one left there.
 */
#include "app/RefusalBox.h"
#include "app/SavedProgress.h"
#include "engine/scene/World.h"
#include "game/content/texts/Localization.h"
#include "play/Arrange.h"
#include "play/Game.h"
#include "play/Sight.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Play;
using Json = nlohmann::json;

namespace {

// One session after another on a real folder: the first on floor 8, the next on 9, the last on 10. Each keeps the
// folder's files as that session left them, and the progress that it saved.
class NewestSaveTest : public testing::Test {
protected:
    // The files map a name to its content, so they outlast the folder that they came from.
    struct Saved {
        std::map<std::string, std::string> files;
        Json progress;
    };

    static void SetUpTestSuite() {
        // One folder serves all three sessions, so each goes on from the save before it.
        const TempFolder folder;
        const std::pair<int, int> sessions[] = {{8, 777}, {9, 888}, {10, 999}};
        for (const auto& [floor, cash] : sessions) {
            Session session({.dataFolder = folder.Path()});
            // Needed once only, as the later sessions find the tutorial and the heroes in the
            // save.
            if (floor == 8) {
                for (const auto& [what, value] : {std::pair{"tutorial", "done"}, {"hero", "4"}, {"hero", "7"}})
                    ArrangeSave(session, what, value);
            }
            ArrangeSave(session, "floor", std::to_string(floor));
            ArrangeSave(session, "cash", std::to_string(cash));
            session.RunSeconds(1);
            // Taken while the session still runs, just before quitting writes the save that it is
            // compared with.
            Json progress = Progress();
            session.Quit();
            sSaved.push_back({folder.Contents(), std::move(progress)});
        }
    }
    // The list is static, so a repeated run of the suite would otherwise append to it, and the
    // indices would still point at the old sessions.
    static void TearDownTestSuite() { sSaved.clear(); }

    // The settings file that the session left.
    static const std::string& File(int session) { return sSaved[session].files.at("settings.json"); }
    static const Json& ProgressOf(int session) { return sSaved[session].progress; }

    // From oldest to newest: 0 is floor 8, 1 is floor 9 and 2 is floor 10.
    static inline std::vector<Saved> sSaved;
};

// Swaps one character in the middle of the entry: an 'A' becomes 'B', anything else 'A', so it
// always differs. The length and the JSON around it stay sound, which leaves the damage to be
// found in the entry itself.
std::string WithEntryChanged(const std::string& file) {
    Json json = Json::parse(file);
    std::string entry = json["gH"];
    entry[entry.size() / 2] = entry[entry.size() / 2] == 'A' ? 'B' : 'A';
    json["gH"] = entry;
    return json.dump(2);
}

// What the first start of earlier builds left as the previous copy: the queue of events, and no entry.
const std::string FIRST_PREVIOUS = R"({"FailedEvents": "[]"})";

// Adds a key by hand, as a player might, before the closing brace.
std::string WithKey(const std::string& file, const std::string& line) {
    // Works on the text rather than on parsed JSON, because some cases need what a strict parser
    // would reject, such as a second comma. The comma put in front assumes that the object already
    // has a key.
    std::string text = file;
    return text.insert(text.rfind('}'), ",\n  " + line + "\n");
}

// The three copies of the settings, each empty for no file.
void WriteCopies(const TempFolder& folder, const std::string& temporary, const std::string& current,
                 const std::string& previous) {
    for (const auto& [name, text] :
         {std::pair{"settings.json.tmp", temporary}, {"settings.json", current}, {"settings.json.bak", previous}})
        if (!text.empty())
            folder.Write(name, text);
}

TEST_F(NewestSaveTest, TheGameGoesOnFromTheNewestSoundSaveWhereverItLies) {
    enum class Box { None, Restored, DamagedAlone };
    struct Case {
        const char* what;
        std::string temporary, current, previous; // empty for no file
        // Negative where no session's progress is expected back.
        int newest;                               // the session whose progress comes back
        Box box;
    };
    // The name of a file does not settle which wins: a temporary copy from session 2 beats a
    // current one from session 1, but one from session 0 loses to session 2. Slips of a hand edit
    // around an intact entry cost nothing, whereas a changed entry sends the game to the previous
    // copy.
    const Case cases[] = {
        {"a flush cut after its write", File(2), File(1), File(0), 2, Box::None},
        {"a flush cut after its first rename", File(2), "", File(1), 2, Box::None},
        {"a flush that ended", "", File(2), File(1), 2, Box::None},
        {"a stale temporary copy", File(0), File(2), File(1), 2, Box::None},
        {"the language edited in with a comma too many", "", WithKey(File(2), R"("currentLanguage": "vietnamease",)"),
         File(1), 2, Box::None},
        {"a list of events", "", WithKey(File(2), R"("FailedEvents": ["x"])"), File(1), 2, Box::None},
        {"a number too large", "", WithKey(File(2), R"("x": 1e999)"), File(1), 2, Box::None},
        {"a damaged entry", "", WithEntryChanged(File(2)), File(1), 1, Box::Restored},
        {"the first save damaged", "", WithEntryChanged(File(0)), FIRST_PREVIOUS, -1, Box::DamagedAlone},
    };
    for (const auto& [what, temporary, current, previous, newest, box] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        WriteCopies(folder, temporary, current, previous);
        // Read off the case's own text, since only the copy with the edited language contains this
        // word.
        const bool vietnamese = current.find("vietnamease") != std::string::npos;
        {
            // The braces end this session before another opens the same folder.
            Session session({.dataFolder = folder.Path()});
            session.RunSeconds(2);
            if (newest >= 0) {
                EXPECT_EQ(Progress(), ProgressOf(newest));
            }
            // Checks both ways: the box must appear where one is due and stay away elsewhere.
            EXPECT_EQ(Game::TopPanel() == "MessagesPopup", box != Box::None);
            if (box == Box::Restored) {
                EXPECT_TRUE(Sight().Shows("goes on from the copy saved before it"));
            }
            if (box == Box::DamagedAlone) {
                // The previous copy here has no entry at all, which must not be reported as a
                // second damaged one.
                EXPECT_FALSE(Sight().Shows("both damaged"));
                EXPECT_TRUE(Sight().Shows("no copy of it from before") || Sight().Shows("a new game has begun"));
            }
            EXPECT_EQ(Pellbolt::Localization::currentLanguage(), vietnamese ? "vietnamease" : "english");
            session.Quit();
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.tmp"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.bak.unreadable"))
            << "a previous copy without an entry, or a sound one, is no damaged copy";
        // The second start reads what the first wrote on quitting: the progress must be unchanged,
        // and a restore must not be announced again.
        Session session({.dataFolder = folder.Path()});
        session.RunFrames(10);
        if (newest >= 0) {
            EXPECT_EQ(Progress(), ProgressOf(newest)) << "after the first save";
        }
        EXPECT_NE(Game::TopPanel(), "MessagesPopup");
    }
}

// Killed before its first save, a start that restored has changed nothing, so the next one finds and says the same.
TEST_F(NewestSaveTest, AStartKilledBeforeItSavesLeavesTheFolderAsItWas) {
    // The newest copy is damaged and the one before it sound, so both starts should come back with
    // session 1.
    const TempFolder folder;
    folder.Write("settings.json", WithEntryChanged(File(2)));
    folder.Write("settings.json.bak", File(1));
    const auto before = folder.Contents();
    for (int start = 0; start < 2; ++start) {
        // Leaves the loop without Quit, which stands for the kill, so nothing is saved on the way
        // out.
        Session session({.dataFolder = folder.Path()});
        session.RunSeconds(2);
        EXPECT_EQ(Progress(), ProgressOf(1));
        EXPECT_TRUE(Sight().Shows("goes on from the copy saved before it"));
        EXPECT_TRUE(Sight().Shows("settings.json.unreadable"));
    }
    auto after = folder.Contents();
    // Left out of the comparison, which otherwise covers the names and contents of all the files.
    after.erase("play-clock.txt");
    EXPECT_EQ(after, before);
}

// A refused start's box speaks the language that the game itself would have, of the copy that it would go on from.
TEST_F(NewestSaveTest, ARefusedStartSpeaksTheLanguageOfTheCopyThatTheGameGoesOnFrom) {
    const std::string vietnamese = R"("currentLanguage": "vietnamease")";
    struct Case {
        const char* what;
        std::string temporary, current, previous;
        const char* language;
    };
    // The added language shows only where its copy is the one chosen: in the first case the
    // temporary copy is the newest, in the second it is stale, and in the third the language lies
    // in the previous copy.
    const Case cases[] = {
        {"a flush cut after its write", WithKey(File(2), vietnamese), File(1), File(0), "vietnamease"},
        {"a stale temporary copy", WithKey(File(0), vietnamese), File(2), File(1), "english"},
        {"the newest copy alone", "", File(2), WithKey(File(1), vietnamese), "english"},
    };
    for (const auto& [what, temporary, current, previous, language] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        WriteCopies(folder, temporary, current, previous);
        {
            // The settings are read here without a session, as for a refused start, and this world
            // is gone before the game starts below.
            const Engine::World world;
            Pellbolt::ReadSettingsOf(folder.Path());
            EXPECT_EQ(Pellbolt::Localization::currentLanguage(), language) << "in the box";
        }
        Session session({.dataFolder = folder.Path()});
        session.RunSeconds(1);
        // The full start must agree with the reading above, or the box and the game would speak
        // different languages.
        EXPECT_EQ(Pellbolt::Localization::currentLanguage(), language) << "in the game";
    }
}

} // namespace
