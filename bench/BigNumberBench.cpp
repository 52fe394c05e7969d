#include "core/numbers/BigNumberAlpha.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Number = Lumafen::BigNumberAlpha;

// Numbers from one to thirty digits in no order, so that every branch is taken and none is easy to foresee. Every
// other one may be raised further.
std::vector<Number> MixedNumbers(int raised) {
    std::vector<Number> numbers;
    for (int i = 0; i < 1024; ++i)
        numbers.emplace_back(1 + static_cast<float>(i * 7919 % 9000) / 1000, i * i / 7 % 30 + i % 2 * raised);
    return numbers;
}

template <class Operation>
void BigNumber(benchmark::State& state, Operation operation, int raised = 0) {
    const std::vector<Number> numbers = MixedNumbers(raised);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(numbers[i], numbers[i + 1]));
        i = i + 2 < numbers.size() ? i + 1 : 0;
    }
}

BENCHMARK_CAPTURE(BigNumber, Add, [](const Number& a, const Number& b) { return a + b; });
BENCHMARK_CAPTURE(
    BigNumber, AddFarApart, [](const Number& a, const Number& b) { return a + b; }, 100);
BENCHMARK_CAPTURE(BigNumber, Multiply, [](const Number& a, const Number& b) { return a * b; });
BENCHMARK_CAPTURE(BigNumber, Compare, [](const Number& a, const Number& b) { return a.CompareTo(b); });
BENCHMARK_CAPTURE(BigNumber, ShortText, [](const Number& a, const Number&) { return a.GetKKKString(); });

} // namespace
