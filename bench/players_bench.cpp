// SPDX-License-Identifier: GPL-3.0-or-later
// Decision time of the normal and hard computer players per kind of decision, on one core, over
// views collected from seeded games: the mean per decision, and its median and worst as counters.
// Views of plays with a single legal card are left out: those are answered without a search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "arena/whole_game.h"
#include "players/baseline_player.h"
#include "players/hard_player.h"
#include "players/scratch_game.h"
#include "players/strong_player.h"

namespace {
enum Kind { kBid, kTrumps, kKeeps, kPlay, kKinds };

// Plays like the baseline and keeps every view it was asked to decide on.
class ViewCollector : public CBaselinePlayer {
public:
    explicit ViewCollector(std::vector<SeatView>* views) : m_views(views) {}
    i32 ChooseBid(const SeatView& view) override {
        Keep(kBid, view);
        return CBaselinePlayer::ChooseBid(view);
    }
    u32 ChooseTrumps(const SeatView& view) override {
        Keep(kTrumps, view);
        return CBaselinePlayer::ChooseTrumps(view);
    }
    KeepChoice ChooseKeeps(const SeatView& view) override {
        Keep(kKeeps, view);
        return CBaselinePlayer::ChooseKeeps(view);
    }
    u32 ChoosePlay(const SeatView& view) override {
        if (CountCards(ScratchGame(view).LegalSlots()) > 1) Keep(kPlay, view);
        return CBaselinePlayer::ChoosePlay(view);
    }

private:
    void Keep(Kind kind, const SeatView& view) { m_views[kind].push_back(view); }
    std::vector<SeatView>* m_views;
};

const std::vector<SeatView>& Views(Kind kind) {
    static const auto all = [] {
        std::vector<std::vector<SeatView>> views(kKinds);
        ViewCollector collector(views.data());
        CSeatPlayer* const seats[4] = {&collector, &collector, &collector, &collector};
        for (std::uint64_t seed = 1; seed <= 6; ++seed) PlayWholeGame(seats, seed, 12);
        return views;
    }();
    return all[kind];
}

void Decide(CSeatPlayer& player, Kind kind, const SeatView& view) {
    switch (kind) {
    case kBid: benchmark::DoNotOptimize(player.ChooseBid(view)); break;
    case kTrumps: benchmark::DoNotOptimize(player.ChooseTrumps(view)); break;
    case kKeeps: benchmark::DoNotOptimize(player.ChooseKeeps(view)); break;
    default: benchmark::DoNotOptimize(player.ChoosePlay(view)); break;
    }
}

template <typename Player>
void BM_Decision(benchmark::State& state, Kind kind) {
    const std::vector<SeatView>& views = Views(kind);
    Player player(7);
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        Decide(player, kind, views[i++ % views.size()]);
        cpuTimes.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    // The processor's own time: on a machine shared with other work it is what one core would take.
    state.counters["cpu_median_ms"] = cpuTimes[cpuTimes.size() / 2];
    state.counters["cpu_worst_ms"] = cpuTimes.back();
}
}  // namespace

// One pass over every collected view of each kind, so that the worst case is the worst of all.
int main(int argc, char** argv) {
    const char* const names[kKinds] = {"bid", "trumps", "keeps", "play"};
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto iterations = static_cast<benchmark::IterationCount>(Views(static_cast<Kind>(kind)).size());
        benchmark::RegisterBenchmark((std::string("normal/") + names[kind]).c_str(), BM_Decision<CStrongPlayer>,
                                     static_cast<Kind>(kind))
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("hard/") + names[kind]).c_str(), BM_Decision<CHardPlayer>,
                                     static_cast<Kind>(kind))
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
