// SPDX-License-Identifier: GPL-3.0-or-later
// The table's step handlers on the real window (offscreen, manual clock): how long a person waits
// after each timer tick or button, by phase, and whether a game's later hands are slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "table_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kSeed = 7;
constexpr int kStepsBeforeGivingUp = 100000;  // far beyond any game; only a stuck table gets here

double Seconds(Clock::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

double TimedRun(TableDriver& driver) {
    const Clock::time_point start = Clock::now();
    driver.Run();
    return Seconds(Clock::now() - start);
}

// Median and worst of the samples, in milliseconds, beside the mean the library reports.
void ReportSpread(benchmark::State& state, std::vector<double> samples) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2] * 1e3;
    state.counters["worst_ms"] = samples.back() * 1e3;
}

// Each iteration times one handler of the given kind; the steps between run untimed.
void BM_Step(benchmark::State& state, Step step) {
    TableDriver driver(kSeed);
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < kStepsBeforeGivingUp && driver.NextStep() != step; ++i) driver.Run();
        if (driver.NextStep() != step) {
            state.SkipWithError("the table never reached the step");
            break;
        }
        const double seconds = TimedRun(driver);
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    ReportSpread(state, samples);
}

// One whole game of ten hands or more, every handler timed: the handlers' total and median in
// hand 1 against hand 10, where the log and the score list are long.
void PlayTenHands(benchmark::State& state, const std::string& name) {
    constexpr u32 kLastHand = 10;
    std::vector<double> first, tenth, all;
    for (auto _ : state) {
        TableDriver driver(kSeed, name);
        std::vector<double> gameFirst, gameTenth, gameAll;
        std::set<Step> seen;
        bool reachedTheLastHand = false;
        for (int i = 0; i < kStepsBeforeGivingUp; ++i) {
            seen.insert(driver.NextStep());
            if (driver.NextStep() == Step::kGameOver) {  // too short a game: the next one
                driver.Run();
                gameFirst.clear();
                gameTenth.clear();
                gameAll.clear();
                continue;
            }
            const u32 hand = driver.HandsPlayed() + 1;
            if (hand > kLastHand) {
                reachedTheLastHand = true;
                break;
            }
            const double seconds = TimedRun(driver);
            gameAll.push_back(seconds);
            if (hand == 1) gameFirst.push_back(seconds);
            if (hand == kLastHand) gameTenth.push_back(seconds);
        }
        // A driver that no longer plays as the table expects shows here, not as quietly fast figures.
        bool everyKind = true;
        for (int kind = 0; kind < static_cast<int>(Step::kGameOver); ++kind)
            everyKind = everyKind && seen.count(static_cast<Step>(kind)) == 1;
        if (!reachedTheLastHand || !everyKind) {
            state.SkipWithError("the game never reached its tenth hand through every kind of step");
            return;
        }
        first.insert(first.end(), gameFirst.begin(), gameFirst.end());
        tenth.insert(tenth.end(), gameTenth.begin(), gameTenth.end());
        all.insert(all.end(), gameAll.begin(), gameAll.end());
        double total = 0;
        for (double seconds : gameAll) total += seconds;
        state.SetIterationTime(total);
    }
    auto sum = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return s;
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    const double iterations = static_cast<double>(state.iterations());
    state.counters["hand1_total_ms"] = sum(first) / iterations * 1e3;
    state.counters["hand10_total_ms"] = sum(tenth) / iterations * 1e3;
    state.counters["hand1_median_ms"] = median(first) * 1e3;
    state.counters["hand10_median_ms"] = median(tenth) * 1e3;
    state.counters["hand10_vs_hand1"] = sum(first) > 0 ? sum(tenth) / sum(first) : 0;
    ReportSpread(state, all);
}

void BM_WholeGame(benchmark::State& state) { PlayTenHands(state, std::string()); }

// The same game with every seat's name 10,000 characters of mixed directions: a name is shown cut
// to 40 characters, so the steps take no longer than with short names.
void BM_TenThousandCharacterNames(benchmark::State& state) {
    std::string name;
    while (name.size() < 10000) name += "Ann \u05E9\u05DC\u05D5\u05DD ";
    PlayTenHands(state, name);
}

// Enough samples of each for a stable median; the rare steps need the most untimed play between.
BENCHMARK_CAPTURE(BM_Step, DealTick, Step::kDealTick)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, BidTickToPrompt, Step::kBidTick)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, TrumpTickToPrompt, Step::kTrumpTick)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, DiscardTurn, Step::kDiscardTurn)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, DiscardPress, Step::kDiscardPress)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, DrawTick, Step::kDrawTick)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, PlayTurn, Step::kPlayTurn)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, PlayPress, Step::kPlayPress)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, TrickEnd, Step::kTrickEnd)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, HandResult, Step::kHandResult)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandCharacterNames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
