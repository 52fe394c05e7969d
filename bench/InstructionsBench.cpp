#include "Alone.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/ScreenList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <regex>

using namespace Play;

namespace {

// A minute of play at floor 30 with five heroes, as callgrind counted it on commit 051c84e with these benchmarks as
// commit 8b0e377 added them; README.md says how to count it again. That engine visited every component in every phase,
// worked out every ancestor's rectangle again at every level, laid out in every frame and gathered the stage for every
// touch.
constexpr double INSTRUCTIONS_BEFORE_ALONE = 263'566'984;
constexpr double INSTRUCTIONS_BEFORE_BOT = 262'758'420;

constexpr double MINUTE = 60;
constexpr double WARM_UP = 30;
constexpr int FLOOR = 30;

// A keen player spends the cash for half a minute, and the minute begins on the HUD.
void ArrangeFloorThirty(Session& session, Bot& bot) {
    ArrangeSave(session, "tutorial", "done");
    ArrangeSave(session, "floor", std::to_string(FLOOR));
    ArrangeSave(session, "cash", "100000");
    for (const char* hero : {"7", "9", "10", "13"})
        ArrangeSave(session, "hero", hero);
    OpenScreen(session, "GameplayPanel");
    bot.PlayFor(WARM_UP);
    bot.PlayTo(FLOOR, WARM_UP);
}

// Valgrind counts what this does, and nothing before it. Without the bot the heroes fight by themselves, as in the
// tests and the balance benches; the bot looks and clicks five times a second.
[[gnu::noinline]] void CountedMinute(Session& session, Bot* bot) {
    if (bot)
        bot->PlayFor(MINUTE);
    else
        session.RunSeconds(MINUTE);
}

void Minute(benchmark::State& state, bool withBot) {
    Session session({});
    Bot bot(session);
    ArrangeFloorThirty(session, bot);
    for ([[maybe_unused]] auto run : state)
        CountedMinute(session, withBot ? &bot : nullptr);
}
BENCHMARK_CAPTURE(Minute, Alone, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Minute, OfBot, true)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs one of the benchmarks above under valgrind; 0 when that is not possible.
double CountInstructions(const std::string& benchmark) {
    if (std::system("valgrind --version >/dev/null 2>&1") != 0)
        return 0;
    const std::string output =
        Bench::RunAlone(benchmark,
                        "valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no "
                        "--toggle-collect='*CountedMinute*'",
                        true);
    std::smatch found;
    return std::regex_search(output, found, std::regex(R"(Collected : (\d+))")) ? std::stod(found[1]) : 0;
}

void Instructions(benchmark::State& state, const char* benchmark, double before) {
    double counted = 0;
    for ([[maybe_unused]] auto run : state)
        counted = CountInstructions(benchmark);
    if (counted == 0)
        return state.SkipWithError("valgrind is not installed");
    state.counters = {{"M_instructions", counted / 1e6}, {"of_commit_051c84e", counted / before}};
}
BENCHMARK_CAPTURE(Instructions, MinuteAlone, "Minute/Alone", INSTRUCTIONS_BEFORE_ALONE)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Instructions, MinuteOfBot, "Minute/OfBot", INSTRUCTIONS_BEFORE_BOT)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
