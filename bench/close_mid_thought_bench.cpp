// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the table while a computer seat thinks: how long the window's thread is held from the
// click on "&Close" (the end confirmed) until the table and its seats are gone, against the same
// close with no thought under way and how long the thought it cut short would have gone on. Real strong players, real
// worker threads, the table offscreen on the manual clock.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "model/settings.h"
#include "model/trace.h"
#include "res/resource_ids.h"
#include "table/card_source.h"
#include "table/computer_input.h"
#include "table/table_dlg.h"
#include "toolkit/test_seams.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicksBeforeGivingUp = 1000;

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

// Four computer seats, so that no prompt opens; the first bid's thought starts when its step is
// armed, right after the deal.
class ThinkingTable {
public:
    explicit ThinkingTable(unsigned seed) {
        EnsureTestApplication();
        ManualClock::Install();
        SetTraceSink(nullptr);
        SetMessageBoxRecorder([](const std::string&, const std::string&) {});
        SetQuestionAnswerer([](const std::string&, const std::string&) { return IDYES; });
        SeedCardSource(seed);
        ResetSettings();
        g_nPlayers = 4;
        g_nGameType = 2;
        g_nSides = 2;
        for (bool& computer : g_bComputerSeat) computer = true;
        CComputerInput::WaitForThoughts(false);
        m_table = std::make_unique<CTableDlg>();
        m_table->Create();
        ManualClock::Advance(kOpeningPauseMs);
    }

    ~ThinkingTable() {
        m_table.reset();
        SetQuestionAnswerer(nullptr);
        SetMessageBoxRecorder(nullptr);
        ManualClock::Uninstall();
        ResetSettings();
    }

    // Deals until the first bidder thinks; false if its thought was over before it could be cut.
    bool DealUntilThinking() {
        for (int tick = 0; tick < kTicksBeforeGivingUp && !BidStepArmed(); ++tick) ManualClock::Advance(kStepPeriodMs);
        return BidStepArmed() && !m_table->SeatInput(m_table->Engine().Turn()).Ready();
    }

    CComputerInput& Bidder() { return static_cast<CComputerInput&>(m_table->SeatInput(m_table->Engine().Turn())); }

    void CloseAndDestroy() {
        m_table->ClickDlgButton(IDOK);
        m_table.reset();
    }

private:
    bool BidStepArmed() const {
        for (const ArmedTimer& timer : ManualClock::Armed())
            if (timer.dialog == m_table.get() && timer.id == TIMER_BID) return true;
        return false;
    }

    std::unique_ptr<CTableDlg> m_table;
};

void Report(benchmark::State& state, std::vector<double> samples, int missed) {
    if (samples.empty()) {
        state.SkipWithError("no thought was under way at the close");
        return;
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["worst_ms"] = samples.back();
    state.counters["thoughts_over_before_the_close"] = missed;
}

// Times `act` on tables whose first bidder is thinking, each dealt from its own seed; with
// `thoughtOver` the thought is first let run to its end, untimed.
template <typename Act>
void TimeMidThought(benchmark::State& state, Act act, bool thoughtOver = false) {
    std::vector<double> samples;
    int missed = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        ThinkingTable table(seed++);
        if (!table.DealUntilThinking()) {
            ++missed;
            state.SetIterationTime(0);
            continue;
        }
        if (thoughtOver) table.Bidder().FinishThinking();
        const Clock::time_point start = Clock::now();
        act(table);
        const Clock::duration elapsed = Clock::now() - start;
        samples.push_back(Milliseconds(elapsed));
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    Report(state, samples, missed);
}

// The close on the window's thread, the thought cut short.
void BM_CloseMidThought(benchmark::State& state) {
    TimeMidThought(state, [](ThinkingTable& table) { table.CloseAndDestroy(); });
}

// For comparison: the same close once the thought is over, what the window and its seats cost
// to close and destroy by themselves.
void BM_CloseAfterThought(benchmark::State& state) {
    TimeMidThought(
        state, [](ThinkingTable& table) { table.CloseAndDestroy(); }, true);
}

// And what the same thoughts take to their end.
void BM_ThoughtLeftToRun(benchmark::State& state) {
    TimeMidThought(state, [](ThinkingTable& table) { table.Bidder().FinishThinking(); });
}

BENCHMARK(BM_CloseMidThought)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseAfterThought)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThoughtLeftToRun)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
