/*
 * Keeps one list of the dialogs' armed timers and drives it either by real QTimers or by a counter
 * that tests move by hand. Arm, Kill and KillAll change the list in both modes. In real mode each
 * entry has a QTimer whose timeout calls the dialog's DispatchTimer; in manual mode Advance picks
 * the due entries and makes that call itself. Entries hold plain dialog pointers, so a dialog's
 * timers must be killed before it is destroyed.
 */
#include "clock.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "dialog.h"
#include "test_seams.h"

namespace {

// An entry is identified by dialog and id together, and Arm keeps that pair unique. Entries are
// copied as the vector grows, so the QTimer is released by StopReal and not by a destructor.
struct Timer {
    CDialog* dialog;
    unsigned id;
    unsigned periodMs;
    long long dueMs;
    long long armOrder;
    QTimer* real;  // null on the manual clock
};

// manualNow counts milliseconds and matters only while manual is true. nextArmOrder keeps rising
// in both modes, so a later arming gets a higher number.
struct ClockState {
    std::vector<Timer> timers;
    bool manual = false;
    long long manualNow = 0;
    long long nextArmOrder = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Counts from the first call, on the steady clock, so a change to the system's time doesn't
// disturb due times.
long long RealNow() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void StopReal(Timer& timer) {
    if (!timer.real) return;
    timer.real->stop();
    // The timer may be the one whose tick is running now; it goes when that tick is over.
    timer.real->deleteLater();
    timer.real = nullptr;
}

// The callback captures the dialog and id, not the entry, because the vector may move or erase
// entries while the QTimer lives.
void StartReal(Timer& timer) {
    timer.real = new QTimer();
    timer.real->setInterval(static_cast<int>(timer.periodMs));
    CDialog* dialog = timer.dialog;
    const unsigned id = timer.id;
    QObject::connect(timer.real, &QTimer::timeout, [dialog, id] {
        // The next due time is stored before dispatching, and the dispatch stands outside the
        // loop, because the handler may arm or kill timers and so invalidate the iteration.
        for (Timer& t : State().timers)
            if (t.dialog == dialog && t.id == id) t.dueMs = RealNow() + t.periodMs;
        dialog->DispatchTimer(id);
    });
    timer.real->start();
}

// Windows timers never tick faster than this, and a zero period must not stall Advance.
unsigned EffectivePeriod(unsigned periodMs) { return std::max(periodMs, 1u); }

std::vector<Timer>::iterator Find(CDialog& dialog, unsigned id) {
    auto& timers = State().timers;
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& t) { return t.dialog == &dialog && t.id == id; });
}

// Equal due times fall back on arming order, which makes the firing order definite.
bool Sooner(const Timer& a, const Timer& b) { return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.armOrder < b.armOrder; }

}  // namespace

namespace ToolkitClock {

// Killing first means that arming an id again replaces it and restarts its period. A period of 0
// becomes 1, so on a clock at 400 the timer is due at 401.
void Arm(CDialog& dialog, unsigned id, unsigned periodMs) {
    Kill(dialog, id);
    ClockState& state = State();
    Timer timer{
        &dialog, id, EffectivePeriod(periodMs), ManualClock::Now() + EffectivePeriod(periodMs), state.nextArmOrder++,
        nullptr};
    if (!state.manual) StartReal(timer);
    state.timers.push_back(timer);
}

void Kill(CDialog& dialog, unsigned id) {
    auto& timers = State().timers;
    auto found = Find(dialog, id);
    if (found == timers.end()) return;
    StopReal(*found);
    timers.erase(found);
}

void KillAll(CDialog& dialog) {
    auto& timers = State().timers;
    // The QTimers are stopped in a pass of their own because remove_if leaves unspecified entries
    // at the tail, where their pointers could no longer be relied on.
    for (Timer& t : timers)
        if (t.dialog == &dialog) StopReal(t);
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.dialog == &dialog; }),
                 timers.end());
}

bool IsArmed(const CDialog& dialog, unsigned id) {
    const auto& timers = State().timers;
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& t) { return t.dialog == &dialog && t.id == id; });
}

// On the manual clock this only moves the counter: timers that become overdue wait for the next
// Advance. On the real clock it either blocks the thread, ticks included, or runs a nested event
// loop in which timers still fire but user input is held back.
void Wait(unsigned ms, bool processEvents) {
    ClockState& state = State();
    if (state.manual) {
        state.manualNow += ms;
        return;
    }
    if (!processEvents) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ToolkitClock

namespace ManualClock {

// Timers already armed start a full period afresh from 0, whatever time they had left. A second
// call changes nothing, so it doesn't reset the counter.
void Install() {
    ClockState& state = State();
    if (state.manual) return;
    state.manual = true;
    state.manualNow = 0;
    for (Timer& t : state.timers) {
        StopReal(t);
        t.dueMs = t.periodMs;
    }
}

// Entries have no QTimer at this point, since Install stopped them and Arm creates none in manual
// mode. Each gets one here, with a full period ahead.
void Uninstall() {
    ClockState& state = State();
    if (!state.manual) return;
    state.manual = false;
    for (Timer& t : state.timers) {
        t.dueMs = RealNow() + t.periodMs;
        StartReal(t);
    }
}

long long Now() { return State().manual ? State().manualNow : RealNow(); }

// Steps from one due time to the next, so handlers see the clock at their own tick. With a 500 ms
// timer armed at 0, Advance(1400) ticks at 500 and 1000 and leaves it due at 1500. It does nothing
// on the real clock or for a negative span.
void Advance(long long ms) {
    ClockState& state = State();
    if (!state.manual || ms < 0) return;
    const long long target = state.manualNow + ms;
    for (;;) {
        // Look again after every tick: a handler may have armed or killed timers.
        auto due = std::min_element(state.timers.begin(), state.timers.end(), Sooner);
        if (due == state.timers.end() || due->dueMs > target) break;
        // Time never goes back: a tick overdue after a pause fires now, and the next a period later.
        state.manualNow = std::max(state.manualNow, due->dueMs);
        // The entry is rearmed and its dialog and id copied before the dispatch, because the
        // handler may change the list and leave due dangling. The fresh arm order puts it behind
        // other timers due at the same moment.
        due->dueMs = state.manualNow + due->periodMs;
        due->armOrder = state.nextArmOrder++;
        CDialog* dialog = due->dialog;
        const unsigned id = due->id;
        dialog->DispatchTimer(id);
    }
    state.manualNow = target;
}

std::vector<ArmedTimer> Armed() {
    // Sorts a copy, in the same order Advance uses, so the first element is the next timer to
    // fire.
    std::vector<Timer> sorted = State().timers;
    std::sort(sorted.begin(), sorted.end(), Sooner);
    std::vector<ArmedTimer> armed;
    for (const Timer& t : sorted) armed.push_back({t.dialog, t.id, t.periodMs, t.dueMs});
    return armed;
}

}  // namespace ManualClock
