#include "core/save/DataSaver.h"
#include "engine/assets/Resources.h"
#include "game/state/GameState.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/Game.h"
#include "play/Monkey.h"
#include "play/ScreenList.h"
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

namespace {

constexpr int FLOOR = 12;
constexpr int GOLD = 300;

// Each trial has its number for a seed. PELLBOLT_TRIALS asks for more of them, and PELLBOLT_FIRST_TRIAL for others.
std::vector<int> Trials(int usual) {
    const auto setting = [](const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? std::stoi(text) : fallback;
    };
    std::vector<int> trials(setting("PELLBOLT_TRIALS", usual));
    std::iota(trials.begin(), trials.end(), setting("PELLBOLT_FIRST_TRIAL", 1));
    return trials;
}

// The real game on a real folder, which holds the save of a player on floor 12.
class SaveSafetyTest : public testing::Test {
protected:
    void SetUp() override { Reinstall(); }

    void Reinstall() {
        mFolder.emplace();
        Session session(Options());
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
        if (Game::Floor() <= FLOOR + 1)
            Bot(session).PlayTo(Game::Floor() + 1, 3600);
        session.Quit();
    }

    bool IsKept(const std::string& content) const {
        for (const auto& file : std::filesystem::directory_iterator(mFolder->Path()))
            if (Resources::ReadFile(file.path()) == content)
                return true;
        return false;
    }

    std::optional<TempFolder> mFolder;
};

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
            _exit(1);
        }
        close(report[1]);
        int saved = 0;
        ASSERT_GT(read(report[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(Random(trial).Range(0, 40'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(report[0], &saved, sizeof saved) > 0) {
        }
        close(report[0]);
        EXPECT_THAT(SavedGold(), testing::AnyOf(saved, saved + 1)) << "trial " << trial;
    }
}

TEST_F(SaveSafetyTest, ADamagedFileIsNeverOverwrittenAndTheGameGoesOn) {
    for (const int trial : Trials(6)) {
        SCOPED_TRACE(trial);
        Reinstall();
        Random random(trial);
        std::string text = mFolder->Read("settings.json");
        const auto anywhere = [&] { return random.Range(0, static_cast<int>(text.size()) - 2); };
        const bool cutShort = trial % 3 == 0;
        if (cutShort)
            text.resize(anywhere());
        for (int flips = cutShort ? 0 : random.Range(1, 6); flips > 0; --flips)
            text[anywhere()] ^= static_cast<char>(1 << random.Range(0, 8));
        mFolder->Write("settings.json", text);

        ExpectPlayable(random);
        if (!nlohmann::json::accept(text)) {
            EXPECT_TRUE(IsKept(text));
        }
    }
}

void CollectValues(Lumafen::FunData& data, std::vector<Lumafen::FunData*>& values) {
    values.push_back(&data);
    if (const auto* group = dynamic_cast<Lumafen::DataGroup*>(&data))
        for (const auto& child : group->getChildDatas())
            CollectValues(*child, values);
}

TEST_F(SaveSafetyTest, ValuesOutOfRangeLeaveAGameThatCanBePlayed) {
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
                for (int hits = random.Range(0, 2 + static_cast<int>(values.size()) / 8); hits > 0; --hits)
                    saver.setStringValue(values[random.Range(0, static_cast<int>(values.size()))]->getKey(),
                                         oddities[random.Range(0, static_cast<int>(oddities.size()))]);
            }
            saver.commit();
        }
        EXPECT_NO_THROW(ExpectPlayable(random));
    }
}

TEST_F(SaveSafetyTest, WithoutRoomToWriteTheOldSaveStaysAndTheNextTrySucceeds) {
    const std::string before = mFolder->Read("settings.json");
    {
        Session session(Options());
        session.RunFrames(10);
        Wallet().AddGold(1);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit noRoom{100, room.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        session.SetPaused(true);
        setrlimit(RLIMIT_FSIZE, &room);
        EXPECT_GT(session.Errors(), 0);
        EXPECT_EQ(mFolder->Read("settings.json"), before);
        session.Quit();
    }
    EXPECT_EQ(SavedGold(), GOLD + 1);
}

TEST_F(SaveSafetyTest, RebootsAndClockChangesTakeNothingAway) {
    constexpr double YEAR = 365.0 * 86400;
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
