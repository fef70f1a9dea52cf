// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seeded games on the engine with random choices, measured in hands per second.
#include <benchmark/benchmark.h>

#include <string_view>

#include "model/trace.h"
#include "simulation/game_simulation.h"

namespace {

void DiscardLine(std::string_view line) { benchmark::DoNotOptimize(line.data()); }

void RunGames(benchmark::State& state) {
    std::uint32_t seed = 1;
    double hands = 0;
    for (auto _ : state) {
        GameSimulation simulation(seed++, false);
        hands += simulation.PlayGame(1000);
        benchmark::DoNotOptimize(simulation.Game().m_nScore);
    }
    state.counters["hands"] = benchmark::Counter(hands, benchmark::Counter::kIsRate);
    SetTraceSink(nullptr);
}

// No sink: diagnostic lines are dropped before they are formatted.
void BM_SimulationWithoutSink(benchmark::State& state) {
    SetTraceSink(nullptr);
    RunGames(state);
}

// A sink that throws every line away: the cost of formatting them stays in.
void BM_SimulationFormattingLines(benchmark::State& state) {
    SetTraceSink(&DiscardLine);
    RunGames(state);
}

BENCHMARK(BM_SimulationWithoutSink);
BENCHMARK(BM_SimulationFormattingLines);

}  // namespace

BENCHMARK_MAIN();
