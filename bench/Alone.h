#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

// Whether this process is one that RunAlone started.
bool IsAlone();

// Runs this program again with that benchmark alone, after `wrapper` (a tool such as valgrind, or nothing), and
// answers what it wrote on standard error, or on standard output when `errors` is false. Empty when it cannot run.
std::string RunAlone(const std::string& benchmark, const std::string& wrapper, bool errors);

// Runs that benchmark in a process of its own, for a figure that what ran before it in this one would change, and
// reports the counters of that process as its own. The benchmark calls it when it is not alone, and otherwise does its
// work. Its real time is that of the whole process.
void ReportAlone(benchmark::State& state, const std::string& benchmark);

} // namespace Bench
