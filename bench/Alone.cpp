/*
 * Starts this program again through a shell, with an environment variable set, so that one
 * benchmark is measured in a fresh process. In the parent, ReportAlone has RunAlone start the
 * child, then parses its JSON and copies its counters. The child must see through IsAlone that it
 * is the one started and do the work itself, or it would start another child in turn.
 */
#include "Alone.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace Bench {
namespace {

constexpr const char* ALONE = "PELLBOLT_BENCH_ALONE";

// The fields of a run in the JSON report that are not counters.
const std::set<std::string> NOT_COUNTERS = {"family_index", "per_family_instance_index",
                                            "repetitions",  "repetition_index",
                                            "threads",      "iterations",
                                            "real_time",    "cpu_time"};

} // namespace

bool IsAlone() {
    return std::getenv(ALONE) != nullptr;
}

std::string RunAlone(const std::string& benchmark, const std::string& wrapper, bool errors) {
    // The filter's slash needs a name with a suffix: TenHours matches "TenHours/iterations:1".
    // Standard error is pointed at the pipe before standard output is thrown away; the other way
    // round, both would be lost.
    const std::string command = std::string(ALONE) + "=1 " + wrapper + " '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' --benchmark_filter='^" +
                                benchmark + "/' --benchmark_format=json" + (errors ? " 2>&1 >/dev/null" : "");
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return {};
    std::string output;
    for (std::array<char, 4096> chunk{}; std::fgets(chunk.data(), chunk.size(), pipe.get());)
        output += chunk.data();
    return output;
}

void ReportAlone(benchmark::State& state, const std::string& benchmark) {
    for ([[maybe_unused]] auto run : state) {
        // With exceptions off, empty or broken output parses to a discarded value, which becomes
        // the error below.
        const nlohmann::json report = nlohmann::json::parse(RunAlone(benchmark, "", false), nullptr, false);
        if (report.is_discarded() || !report.contains("benchmarks") || report["benchmarks"].empty())
            return state.SkipWithError("the benchmark did not run in a process of its own");
        const nlohmann::json& alone = report["benchmarks"][0];
        if (alone.contains("error_message"))
            return state.SkipWithError(alone["error_message"].get<std::string>().c_str());
        for (const auto& [name, value] : alone.items())
            if (value.is_number() && !NOT_COUNTERS.contains(name))
                state.counters[name] = value.get<double>();
    }
    state.SetLabel("in a process of its own");
}

} // namespace Bench
