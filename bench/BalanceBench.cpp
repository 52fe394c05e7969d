/*
 * Measures the game's balance by letting a bot play it with fixed seeds, and reads the figures
 * from the session's clock instead of the benchmark's timer. Climb plays floor after floor for the
 * first two benchmarks, and SecondsBeside times a short stretch with a given companion for the
 * third. Each benchmark is held to one iteration: another would add more columns to the table or
 * add to the same counters again.
 */
#include "battle/heroes/HeroTemplates.h"
#include "game/state/GameState.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/Game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

using namespace Play;

namespace {

constexpr int SEEDS = 5;
constexpr int LAST_FLOOR = 100;
// In seconds, so two hours. It is handed to PlayTo anew for each floor, not shared by the whole
// climb.
constexpr double PATIENCE = 2 * 3600;

// How one seed's player stood on leaving a floor.
struct Floor {
    double minutes = 0;
    double totalMinutes = 0;
    int heroes = 0;
    int bestRank = 0;
    bool worldBossBeaten = false;
};

// Stops at the first floor that takes longer than anyone's patience.
std::vector<Floor> Climb(std::uint64_t seed, bool upgrades) {
    Session session({.seed = seed});
    Bot bot(session);
    bot.upgrades = upgrades;
    std::vector<Floor> floors;
    for (int floor = 1; floor <= LAST_FLOOR; ++floor) {
        const double start = session.Seconds();
        try {
            bot.PlayTo(floor + 1, PATIENCE);
        } catch (const std::runtime_error&) {
            // The floor that was not finished gets no entry, so the size of the result is the
            // number of floors left behind.
            break;
        }
        const auto owned = Game::Data().HeroesGroup().GetListHeroesOwned();
        // Taking the maximum needs at least one owned hero, as an empty range has none.
        floors.push_back({(session.Seconds() - start) / 60, session.Seconds() / 60, static_cast<int>(owned.size()),
                          std::ranges::max(owned, {}, &Pellbolt::HeroData::Rank)->Rank(),
                          Game::Data().EnemiesGroup().IsWinWorldBoss()});
    }
    return floors;
}

void MinutesPerFloor(benchmark::State& state) {
    std::vector<std::vector<Floor>> climbs;
    for ([[maybe_unused]] auto run : state)
        for (int seed = 1; seed <= SEEDS; ++seed)
            climbs.push_back(Climb(seed, true));

    fmt::print("Each seed: minutes on the floor, minutes in all, heroes owned, best rank, * world boss beaten\n");
    for (std::size_t floor = 0; floor < LAST_FLOOR; ++floor) {
        fmt::print("floor {:3}", floor + 1);
        for (const std::vector<Floor>& climb : climbs) {
            // Climbs can end at different floors. One that has ended shows zeros from there on,
            // which keeps the columns in line.
            const Floor at = floor < climb.size() ? climb[floor] : Floor{};
            fmt::print(" |{:5.1f} {:4.0f} {:2} {:2}{}", at.minutes, at.totalMinutes, at.heroes, at.bestRank,
                       at.worldBossBeaten ? '*' : ' ');
        }
        fmt::print("\n");
    }
}
BENCHMARK(MinutesPerFloor)->Iterations(1)->Unit(benchmark::kSecond);

void WithoutUpgrades(benchmark::State& state) {
    // Twelve floors left behind means that the player stopped on the thirteenth, hence the one
    // added. A climb through all 100 floors reads 101.
    for ([[maybe_unused]] auto run : state)
        for (int seed = 1; seed <= SEEDS; ++seed)
            state.counters[fmt::format("seed_{}_stopped_on", seed)] =
                static_cast<double>(Climb(seed, false).size() + 1);
}
BENCHMARK(WithoutUpgrades)->Iterations(1)->Unit(benchmark::kSecond);

// How long the first hero takes over two floors beside this companion, neither of them upgraded.
double SecondsBeside(int companion, std::uint64_t seed) {
    constexpr int FIRST_FLOOR = 3;
    Session session({.seed = seed});
    ArrangeAds("none");
    ArrangeSave(session, "tutorial", "done");
    ArrangeSave(session, "floor", std::to_string(FIRST_FLOOR));
    ArrangeSave(session, "hero", std::to_string(companion));
    Bot bot(session);
    bot.upgrades = false;
    // From floor 3 the goal is floor 5, so floors 3 and 4 are the ones played.
    bot.PlayTo(FIRST_FLOOR + 2, PATIENCE);
    return session.Seconds();
}

// The figure of the first hero, number 2, is the time without a companion.
void WorthOfASlot(benchmark::State& state) {
    // A new counter starts at zero and gains a fifth of each seed's time, which makes it the mean:
    // 100, 110, 120, 130 and 140 seconds add up to 120.
    for ([[maybe_unused]] auto run : state)
        for (int hero = 1; hero <= HERO_COUNT; ++hero)
            for (int seed = 1; seed <= SEEDS; ++seed)
                state.counters[fmt::format("hero_{:02}_s", hero)].value += SecondsBeside(hero, seed) / SEEDS;
}
BENCHMARK(WorthOfASlot)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
