/*
 * Runs the real game on a temporary folder, harms its save or the writing of it, and checks what
 * the next start makes of that. The fixture first plays a short session to leave a good save. The
 * tests then cut, flip or replace settings.json and its .bak, kill the game in mid-save, take away
 * the room to write or move the clock. A new Session on the same folder shows the outcome through
 * Progress(), the gold or the messages on screen. The helpers open sessions of their own, so a
 * test's own session is closed off in a block before they are called.
 */
#include "app/SavedProgress.h"
#include "core/save/DataSaver.h"
#include "core/save/GameEncryption.h"
#include "core/save/OneKeyDataSaver.h"
#include "core/save/PrefFileData.h"
#include "core/settings/KeyTables.h"
#include "engine/assets/Resources.h"
#include "engine/base/Sha256.h"
#include "engine/device/Device.h"
#include "engine/device/MemorySettings.h"
#include "game/state/GameState.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/Game.h"
#include "play/Monkey.h"
#include "play/ScreenList.h"
#include "play/Sight.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <numeric>
#include <thread>

using namespace Engine;
using namespace Play;
using Json = nlohmann::json;

namespace {

// Reinstall saves these two values. The later tests measure against them, so a change here moves
// their expectations too.
constexpr int FLOOR = 12;
constexpr int GOLD = 300;

// Each trial has its number for a seed. PELLBOLT_TRIALS asks for more of them, and PELLBOLT_FIRST_TRIAL for others.
std::vector<int> Trials(int usual) {
    // A setting that is not a number makes std::stoi throw, which fails the test that asked.
    const auto setting = [](const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? std::stoi(text) : fallback;
    };
    std::vector<int> trials(setting("PELLBOLT_TRIALS", usual));
    // With 12 usual trials the seeds are 1 to 12. To repeat trial 5 alone, set PELLBOLT_TRIALS to
    // 1 and PELLBOLT_FIRST_TRIAL to 5.
    std::iota(trials.begin(), trials.end(), setting("PELLBOLT_FIRST_TRIAL", 1));
    return trials;
}

// The real game on a real folder, which holds the save of a player on floor 12.
class SaveSafetyTest : public testing::Test {
protected:
    void SetUp() override { Reinstall(); }

    void Reinstall() {
        // Replaces the folder of the trial before, along with all that was left in it. This has to
        // come before Options(), which takes its path from the new folder.
        mFolder.emplace();
        Session session(Options());
        // A list of pairs and not a map, because "hero" comes four times and the steps are applied
        // in this order.
        const std::pair<const char*, const char*> start[] = {{"tutorial", "done"}, {"cash", "90000"}, {"hero", "4"},
                                                             {"hero", "7"},        {"hero", "13"},    {"hero", "14"}};
        for (const auto& [what, value] : start)
            ArrangeSave(session, what, value);
        ArrangeSave(session, "floor", std::to_string(FLOOR));
        ArrangeSave(session, "gold", std::to_string(GOLD));
        session.RunSeconds(2);
        Game::Data().SaveGame();
        session.RunSeconds(1);
        session.Quit();
    }

    Session::Options Options() const { return {.dataFolder = mFolder->Path()}; }
    // Belongs to the game that is running, so a Session must be alive for as long as the reference
    // is used.
    static Pellbolt::CurrenciesGroup& Wallet() { return Game::Data().CurrenciesGroup(); }

    int SavedGold() const {
        Session session(Options());
        session.RunFrames(10);
        return Wallet().Gold();
    }

    // Whatever was loaded, the screens open, nothing breaks a standing promise and the battle can be won.
    void ExpectPlayable(Random& random) const {
        Session session(Options());
        for (const char* screen : {"EditTeam", "Castle", "Shop", "DailyReward", "SpinningWheel", "SlotPopup"}) {
            OpenScreen(session, screen);
            session.RunSeconds(0.3);
            session.Send({InputEvent::Kind::Back});
        }
        Monkey(session, random).Play(15);
        // The bot plays on by one floor only near the floor of the installed save: from 12 it
        // heads for 13. A save with odd values may load on a floor such as 99, and there the
        // battle is left out.
        if (Game::Floor() <= FLOOR + 1)
            Bot(session).PlayTo(Game::Floor() + 1, 3600);
        session.Quit();
    }

    Json SavedProgress() const {
        Session session(Options());
        session.RunFrames(10);
        return Progress();
    }

    // A save that loads, on its own, what it was made with, and says nothing of damage.
    static void ExpectSound(const std::string& save, const Json& progress) {
        // The folder holds this one file and no backup, so the progress can only come from the
        // save itself.
        const TempFolder folder;
        folder.Write("settings.json", save);
        Session session({.dataFolder = folder.Path()});
        session.RunSeconds(2);
        EXPECT_EQ(Progress(), progress);
        // News of damage comes as a popup over the HUD, so a HUD on top means that nothing was
        // reported.
        EXPECT_TRUE(Game::IsHudOnTop());
    }

    // Goes by content and not by name, so a copy counts wherever the game has put it. A file that
    // cannot be read gives an empty optional, which equals no content.
    bool IsKept(const std::string& content) const {
        for (const auto& file : std::filesystem::directory_iterator(mFolder->Path()))
            if (Resources::ReadFile(file.path()) == content)
                return true;
        return false;
    }

    // Optional so that Reinstall can swap the folder in the middle of a test.
    std::optional<TempFolder> mFolder;
};

// The child reports its gold through a pipe, adds one and saves, over and over, until it is
// killed. A number on the pipe means that the save with that much gold is done. If 305 was the
// last report, the kill fell before, during or just after the save of 306, so the folder must load
// as 305 or 306. The trials share one folder, and the gold goes on rising from one to the next.
TEST_F(SaveSafetyTest, AGameKilledWhileItSavesLeavesTheOldSaveOrTheNew) {
    for (const int trial : Trials(12)) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            Session session(Options());
            session.RunFrames(10);
            for (int saved = Wallet().Gold(); write(report[1], &saved, sizeof saved) > 0; ++saved) {
                Wallet().AddGold(1);
                Game::Data().SaveGame();
            }
            // Leaves at once, without running the destructors and exit handlers that the child has
            // copied from the test program, such as the removal of the shared folder.
            _exit(1);
        }
        // The parent must let go of its writing end, or the loop that empties the pipe would never
        // see the end of it.
        close(report[1]);
        int saved = 0;
        // Waits until the child's game has loaded, so that the kill falls among the saves and not
        // in the start.
        ASSERT_GT(read(report[0], &saved, sizeof saved), 0);
        // Up to 40 milliseconds, drawn from the trial's seed, so that the kills fall at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(Random(trial).Range(0, 40'000)));
        kill(child, SIGKILL);
        // The child has to be gone before SavedGold opens the same folder.
        waitpid(child, nullptr, 0);
        // Reads on to the last report. At the end of the pipe read returns 0 and leaves the last
        // number in place.
        while (read(report[0], &saved, sizeof saved) > 0) {
        }
        close(report[0]);
        EXPECT_THAT(SavedGold(), testing::AnyOf(saved, saved + 1)) << "trial " << trial;
    }
}

// A file that cannot be read, or whose entry or check differs from those of the sound one.
bool TouchesTheEntry(const std::string& damaged, const Json& sound) {
    // With false as the last argument a broken text gives a discarded value, which is no object,
    // and does not throw.
    const Json file = Json::parse(damaged, nullptr, false);
    if (!file.is_object())
        return true;
    // A missing check does not count as a difference, but a missing entry does, through the test
    // below. The contains comes first because a const Json must not be asked for a key it lacks.
    const auto differs = [&](const char* key) { return file.contains(key) && file[key] != sound[key]; };
    return !file.contains("gH") || differs("gH") || differs("gH.sha256");
}

TEST_F(SaveSafetyTest, ADamagedFileIsNeverOverwrittenAndTheGameGoesOn) {
    for (const int trial : Trials(6)) {
        SCOPED_TRACE(trial);
        Reinstall();
        Random random(trial);
        const std::string sound = mFolder->Read("settings.json");
        std::string text = sound;
        // Range leaves out its upper bound, as its use for indexes shows. The last two characters
        // are thus never hit, and a cut takes off at least three.
        const auto anywhere = [&] { return random.Range(0, static_cast<int>(text.size()) - 2); };
        // Trials 3, 6, 9 and so on cut the file short; the others flip one to five single bits.
        const bool cutShort = trial % 3 == 0;
        if (cutShort)
            text.resize(anywhere());
        for (int flips = cutShort ? 0 : random.Range(1, 6); flips > 0; --flips)
            text[anywhere()] ^= static_cast<char>(1 << random.Range(0, 8));
        mFolder->Write("settings.json", text);

        ExpectPlayable(random);
        // Damage elsewhere in the file costs no progress, so only a file whose entry or check is
        // touched has to be kept. The text in hand is used, since the game has run on the folder
        // by now.
        if (TouchesTheEntry(text, Json::parse(sound))) {
            EXPECT_TRUE(IsKept(text));
        }
    }
}

// Lists the given node first and then all that lies below it, groups included. A value that is no
// group ends the descent.
void CollectValues(Lumafen::FunData& data, std::vector<Lumafen::FunData*>& values) {
    values.push_back(&data);
    if (const auto* group = dynamic_cast<Lumafen::DataGroup*>(&data))
        for (const auto& child : group->getChildDatas())
            CollectValues(*child, values);
}

// Works on its own copy of the file. No value removes the key, while an empty string leaves it
// with nothing in it. The check "gH.sha256" stays as it was, so a changed entry no longer agrees
// with it.
Json WithEntry(Json file, const std::optional<std::string>& entry) {
    if (entry)
        file["gH"] = *entry;
    else
        file.erase("gH");
    return file;
}

TEST_F(SaveSafetyTest, ADamagedEntryGoesOnWholeFromThePreviousCopyAndIsKeptAside) {
    // Comes before the file is read, because this opens a session on the folder, which may write
    // to it.
    const Json progress = SavedProgress();
    const std::string sound = mFolder->Read("settings.json");
    const Json file = Json::parse(sound);
    const std::string entry = file["gH"];
    std::string changed = entry;
    // Puts 'A' in the middle, or 'B' where an 'A' already stands, so the entry is sure to differ.
    changed[entry.size() / 2] = changed[entry.size() / 2] == 'A' ? 'B' : 'A';
    const std::pair<const char*, std::string> cases[] = {
        {"the language alone", R"({"currentLanguage": "vietnamease"})"},
        {"no entry", WithEntry(file, std::nullopt).dump()},
        {"an empty entry", WithEntry(file, "").dump()},
        {"nothing", "{}"},
        {"a comma a third of the way in",
         WithEntry(file, entry.substr(0, entry.size() / 3) + "," + entry.substr(entry.size() / 3)).dump()},
        {"half the entry", WithEntry(file, entry.substr(0, entry.size() / 2)).dump()},
        {"one character changed", WithEntry(file, changed).dump()},
        {"half the file", sound.substr(0, sound.size() / 2)},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        // Both files are written anew for each case, as the sessions of the case before have used
        // them.
        mFolder->Write("settings.json.bak", sound);
        mFolder->Write("settings.json", damaged);
        const bool inVietnamese = damaged.find("vietnamease") != std::string::npos;
        // A file without any entry has lost nothing that the next save does not write again.
        const bool keptAside = damaged.find("gH") != std::string::npos || !Json::accept(damaged);
        {
            Session session(Options());
            session.RunSeconds(2);
            EXPECT_EQ(Progress(), progress);
            EXPECT_EQ(Game::TopPanel(), "MessagesPopup");
            EXPECT_TRUE(
                Sight().Shows(inVietnamese ? "bản sao được lưu trước đó" : "goes on from the copy saved before it"));
            EXPECT_EQ(Sight().Shows("settings.json.unreadable"), keptAside);
            // Pausing makes the game save. The backup must still be whole after that: had the
            // damaged file taken its place, the entry would not match its check and the only good
            // copy would be gone.
            session.SetPaused(true);
            const Json previous = Json::parse(mFolder->Read("settings.json.bak"));
            EXPECT_EQ(previous["gH.sha256"], Sha256Hex(previous["gH"].get<std::string>())) << "after the first save";
            session.SetPaused(false);
            session.Quit();
        }
        EXPECT_EQ(IsKept(damaged), keptAside);
        ExpectSound(mFolder->Read("settings.json.bak"), progress);
        if (inVietnamese) {
            // The language was readable in the damaged file, so it has to outlive the return to
            // the older progress.
            EXPECT_EQ(Json::parse(mFolder->Read("settings.json"))["currentLanguage"], "vietnamease");
        }
        // A second start must find a sound save and have nothing more to report.
        Session session(Options());
        session.RunSeconds(2);
        EXPECT_EQ(Progress(), progress);
        EXPECT_TRUE(Game::IsHudOnTop());
        session.Quit();
    }
}

TEST_F(SaveSafetyTest, WhenNeitherCopyIsWholeTheGameSaysSoAndKeepsBoth) {
    const Json file = Json::parse(mFolder->Read("settings.json"));
    const std::string entry = file["gH"];
    // In the first pair the current copy has half an entry and the previous one an empty entry. In
    // the second neither file is even valid JSON.
    const std::pair<std::string, std::string> cases[] = {
        {WithEntry(file, entry.substr(0, entry.size() / 2)).dump(), WithEntry(file, "").dump()},
        {"{", "["},
    };
    for (const auto& [current, previous] : cases) {
        SCOPED_TRACE(current.substr(0, 40));
        mFolder->Write("settings.json", current);
        mFolder->Write("settings.json.bak", previous);
        {
            Session session(Options());
            session.RunSeconds(2);
            EXPECT_EQ(Game::TopPanel(), "MessagesPopup");
            // Which message appears depends on whether something could be saved from the copies,
            // and either will do.
            EXPECT_TRUE(Sight().Shows("goes on from what could be read") || Sight().Shows("a new game has begun"));
            session.Quit();
        }
        EXPECT_TRUE(IsKept(current) && IsKept(previous));
        Random random(1);
        ExpectPlayable(random);
    }
}

// Written by the build before saves had a check, at the end of a bot's play from floor 12.
TEST_F(SaveSafetyTest, ASaveOfAnEarlierBuildLoadsAsBefore) {
    // Finds the saves beside the test program itself, so the test does not depend on the folder it
    // is started from.
    const std::filesystem::path saves = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-saves";
    const std::string before = Resources::ReadFile(saves / "before-checks.json").value();
    const std::string previous = Resources::ReadFile(saves / "before-checks.json.bak").value();
    mFolder->Write("settings.json", before);
    mFolder->Write("settings.json.bak", previous);
    // A hero is its id, level and rank, so {2, 16, 1} is hero 2 at level 16 and rank 1.
    const Json progress = {
        {"floor", 14}, {"gold", 300}, {"cash", "5642"}, {"heroes", {{2, 16, 1}, {3, 17, 1}, {7, 3, 1}}}};
    {
        Session session(Options());
        session.RunSeconds(2);
        EXPECT_EQ(Progress(), progress);
        EXPECT_TRUE(Game::IsHudOnTop());
        session.Quit();
    }
    EXPECT_EQ(SavedProgress(), progress);
    // The old file has moved into the backup unchanged, in place of the one written there above.
    EXPECT_EQ(mFolder->Read("settings.json.bak"), before);

    // Its previous copy is as good as any.
    mFolder->Write("settings.json", R"({"currentLanguage": "vietnamease"})");
    mFolder->Write("settings.json.bak", before);
    Session session(Options());
    session.RunSeconds(2);
    EXPECT_EQ(Progress(), progress);
    EXPECT_TRUE(Sight().Shows("bản sao được lưu trước đó"));
}

TEST_F(SaveSafetyTest, EverySingleChangedCharacterOfTheEntryIsFound) {
    const std::string sound = mFolder->Read("settings.json");
    const Json file = Json::parse(sound);
    const std::string entry = file["gH"];
    // The characters of Base64 with its padding, and a comma, so most changes still look like a
    // proper entry.
    const std::string_view others = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=,";
    // A fixed seed gives the same 300 changes on each run.
    Random random(14);
    for (int trial = 0; trial < 300; ++trial) {
        std::string damaged = entry;
        const int at = random.Range(0, static_cast<int>(entry.size()));
        // Draws again until the character differs; otherwise a trial could leave the entry sound.
        do
            damaged[at] = others[random.Range(0, static_cast<int>(others.size()))];
        while (damaged[at] == entry[at]);
        SCOPED_TRACE(fmt::format("{} at {}", damaged[at], at));
        mFolder->Write("settings.json", WithEntry(file, damaged).dump());
        mFolder->Write("settings.json.bak", sound);

        // Sets up only the settings and the saver, without a whole game, which keeps 300 trials
        // affordable.
        World world;
        Device::InstallSystem(mFolder->Path());
        Lumafen::OneKeyDataSaver saver("gH", Lumafen::PrefFileData::create());
        saver.setDataEncryption(Lumafen::GameEncryption::create(Lumafen::KeyTables::Instance().save));
        // Restored, with the content of the sound entry below, means that the change was noticed
        // and the backup used.
        ASSERT_EQ(saver.checkEntry(), Lumafen::OneKeyDataSaver::EntryTrust::Restored);
        EXPECT_EQ(saver.getFullDataContent(), entry);
        // Lets go of the folder, and of what was set aside.
        Device::Install(std::make_shared<MemorySettings>());
        for (const auto& aside : std::filesystem::directory_iterator(mFolder->Path()))
            if (aside.path().string().ends_with("unreadable"))
                std::filesystem::remove(aside.path());
    }
}

TEST_F(SaveSafetyTest, ValuesOutOfRangeLeaveAGameThatCanBePlayed) {
    // Zero, negatives, the ends of the 32-bit range, the largest 64-bit number, values that are no
    // number and a list with an unlikely id. All are written as text, whatever type the value has.
    const std::vector<std::string> oddities{"0",   "1",     "2",          "9",           "99",
                                            "-1",  "-7",    "2147483647", "-2147483648", "9223372036854775807",
                                            "NaN", "1E+38", "-1E+38",     "x",           R"([{"id":99999}])"};
    for (const int trial : Trials(8)) {
        SCOPED_TRACE(trial);
        Reinstall();
        Random random(trial);
        {
            Session session(Options());
            session.RunFrames(10);
            Lumafen::DataSaver& saver = *Game::Data().getDataSaver();
            // Group by group, or the many heroes and wares would draw nearly all the damage.
            for (const auto& group : Game::Data().getChildDatas()) {
                std::vector<Lumafen::FunData*> values;
                CollectValues(*group, values);
                // The number of hits grows with the group: 3 values get none or one, 40 values get
                // up to six. The same value may be hit twice, and then the last one stays.
                for (int hits = random.Range(0, 2 + static_cast<int>(values.size()) / 8); hits > 0; --hits)
                    saver.setStringValue(values[random.Range(0, static_cast<int>(values.size()))]->getKey(),
                                         oddities[random.Range(0, static_cast<int>(oddities.size()))]);
            }
            // The odd values go in through the game's own saver and not by editing the file, so
            // this tries the loading of values and not the finding of damage.
            saver.commit();
        }
        EXPECT_NO_THROW(ExpectPlayable(random));
    }
}

TEST_F(SaveSafetyTest, WithoutRoomToWriteTheOldSaveStaysAndTheNextTrySucceeds) {
    const std::string before = mFolder->Read("settings.json");
    {
        Session session(Options());
        session.RunSeconds(2);
        Wallet().AddGold(1);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Lowers only the soft limit, to 100 bytes a file. The hard limit stays, so the old one
        // can be set again afterwards.
        const rlimit noRoom{100, room.rlim_max};
        // By default this signal ends the process when a file passes the limit. Ignored, it lets
        // the write fail with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        // Pausing makes the game save, here without room. The limit holds for the whole process,
        // so it is lifted right after this and before the checks.
        session.SetPaused(true);
        setrlimit(RLIMIT_FSIZE, &room);
        EXPECT_GT(session.Errors(), 0);
        EXPECT_EQ(mFolder->Read("settings.json"), before);
        EXPECT_TRUE(Game::Data().LastSaveFailed());
        session.SetPaused(false);
        session.RunFrames(3);
        EXPECT_TRUE(Sight().Shows("The game could not be saved!"));
        // Now there is room again, and the gold that the failed save held must reach the disk: 301
        // at the end.
        Game::Data().SaveGame();
        // Cash goes to the saver as it changes, which is no failure of the save before it.
        Wallet().AddCash(Lumafen::BigNumberAlpha(5));
        EXPECT_FALSE(Game::Data().LastSaveFailed());
        session.Quit();
    }
    EXPECT_EQ(SavedGold(), GOLD + 1);
}

TEST_F(SaveSafetyTest, RebootsAndClockChangesTakeNothingAway) {
    constexpr double YEAR = 365.0 * 86400;
    // Ten years and one hour back, one hour and thirty years forward, all in seconds. Each shift
    // starts from a new folder.
    for (const double shift : {-10 * YEAR, -3600.0, 3600.0, 30 * YEAR}) {
        SCOPED_TRACE(shift);
        Reinstall();
        {
            Session session(Options());
            session.Clock().Reboot(60);
            session.Clock().MoveWallClock(shift);
        }
        EXPECT_EQ(SavedGold(), GOLD);
        Random random;
        ExpectPlayable(random);
    }
}

} // namespace
