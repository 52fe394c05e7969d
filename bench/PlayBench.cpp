#include "Alone.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "game/state/GameState.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/Game.h"
#include "play/ScreenList.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>

using namespace Engine;
using namespace Play;

namespace {

// Of this thread, so that other programs and the rasteriser do not count.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Long enough for the bot to act once.
constexpr double BOT_TURN = 0.1;

// Five heroes with the showiest moves, on a floor with full waves.
void ArrangeFullTeam(Session& session) {
    ArrangeSave(session, "tutorial", "done");
    ArrangeSave(session, "floor", "46");
    for (const char* hero : {"7", "9", "10", "13"})
        ArrangeSave(session, "hero", hero);
    OpenScreen(session, "GameplayPanel");
    session.RunSeconds(1);
}

// Nobody falls, and there is always a move under way. What covers the HUD is answered as a keen player would, which
// takes the hero of a rescue: the back key leaves that open.
void KeepFighting(Bot& bot) {
    if (!Game::IsHudOnTop())
        bot.PlayFor(BOT_TURN);
    for (HeroButton* slot : GameplayController::Instance()->Hud().HeroButtons()) {
        slot->HeroData()->SetCurrentRetrieveTime(0);
        slot->HeroData()->ReduceCurrentCooldownSkillTime(0.1f);
        if (slot->HeroData()->CurrentCooldownSkillTime() <= 0)
            slot->SkillAction();
    }
}

// The frames of five against five that are timed, and the most frames that may be played to find them. How many a
// floor gives is up to the game, and a percentile over fewer would compare other work.
constexpr std::size_t TIMED_FRAMES = 5000;
constexpr int MOST_FRAMES = 120'000;

void FightFrame(benchmark::State& state) {
    Session session({.size = {540, 960}});
    ArrangeFullTeam(session);
    Bot bot(session);
    Photographer photographer;
    DrawList quads;
    std::vector<double> frames;
    int played = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto run : state)
        for (; played < MOST_FRAMES && frames.size() < TIMED_FRAMES; ++played) {
            KeepFighting(bot);
            const double start = CpuMilliseconds();
            session.RunFrames(1);
            Stage::OfThisFrame().Draw(quads);
            const double took = CpuMilliseconds() - start;
            if (!Game::IsHudOnTop() || GameplayController::Instance()->GetEnemiesForFatalityAll().size() < 5)
                continue;
            frames.push_back(took);
            if (frames.size() % 25 == 0) {
                photographer.Take();
                drawCalls = std::max(drawCalls, photographer.DrawCalls());
            }
        }
    if (frames.size() < TIMED_FRAMES)
        return state.SkipWithError("too few frames of five against five");
    std::ranges::sort(frames);
    state.counters = {{"frames", static_cast<double>(frames.size())},
                      {"of_frames_played", static_cast<double>(played)},
                      {"median_ms", frames[frames.size() / 2]},
                      {"p99_ms", frames[frames.size() * 99 / 100]},
                      {"most_draw_calls", drawCalls}};
}
BENCHMARK(FightFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayDriver(benchmark::State& state) {
    double played = 0;
    for ([[maybe_unused]] auto run : state) {
        Session session({});
        Bot(session).PlayTo(16, 7200);
        played += session.Seconds();
    }
    state.counters["times_real_time"] = {played, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayDriver)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The work of starting, and the seconds for which the splash scene then holds on.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Session session({});
        OpenScreen(session, "GameplayPanel");
        state.counters["splash_s"] = session.Seconds();
    }
}
BENCHMARK(StartUp)->Iterations(10)->Unit(benchmark::kMillisecond);

// The CPU column leaves out the wait for the disk.
void Save(benchmark::State& state) {
    Session session({});
    ArrangeFullTeam(session);
    Game::Data().HeroesGroup().UnlockAllHeroes();
    for ([[maybe_unused]] auto run : state) {
        Game::Data().CurrenciesGroup().AddGold(1);
        Game::Data().SaveGame();
    }
}
BENCHMARK(Save)->Iterations(50)->Unit(benchmark::kMillisecond);

// The heap in use would count what the benchmarks before it left.
void TenHours(benchmark::State& state) {
    if (!Bench::IsAlone())
        return Bench::ReportAlone(state, "TenHours");
    Session session({});
    Bot bot(session);
    for ([[maybe_unused]] auto run : state)
        for (const int hours : {2, 6, 10}) {
            while (session.Seconds() < hours * 3600)
                bot.PlayTo(Game::Floor() + 1, 36'000);
            const std::string suffix = "_" + std::to_string(hours) + "h";
            state.counters["components" + suffix] =
                static_cast<double>(World::Current().Root().FindAll<Component>(true).size());
            state.counters["heap_MiB" + suffix] = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        }
    state.counters["floor"] = Game::Floor();
}
BENCHMARK(TenHours)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
