// SPDX-License-Identifier: GPL-3.0-or-later
// Timers on the manual clock: exactly the due timers fire, in order, and never after the end.
#include <memory>

#include "toolkit_fixture.h"

// Checks the order, repetition and end of dialog timers by moving the manual clock by hand and
// reading what two recording dialogs noted. The dialogs append each tick to their ticks list and
// then run onTick, through which a test stops timers, starts them or ends the dialog in
// mid-advance. Times are in milliseconds, and most expectations count from a clock that starts at
// 0.
class TimerTest : public ToolkitTest {
protected:
    // The dialogs are constructed with the fixture but created only after the base set-up has run.
    // If an ASSERT fails here, the test body is not run.
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(first.Create());
        ASSERT_TRUE(second.Create());
    }
    RecordingDialog first{130};
    RecordingDialog second{131};
};

// Two timers fall due at 200, and the second dialog's was armed earlier, so it goes ahead. Timer 7
// was armed before both but is due at 300 and comes last.
TEST_F(TimerTest, FiresInOrderOfDueTimeThenOfArming) {
    std::vector<std::pair<CDialog*, unsigned>> fired;
    first.onTick = [&](unsigned id) { fired.emplace_back(&first, id); };
    second.onTick = [&](unsigned id) { fired.emplace_back(&second, id); };
    first.SetTimer(7, 300);
    second.SetTimer(1, 200);
    first.SetTimer(8, 200);

    ManualClock::Advance(199);
    EXPECT_TRUE(fired.empty());
    // 199 + 101 lands exactly on 300: a timer due at the very end of an advance still fires.
    ManualClock::Advance(101);
    const std::vector<std::pair<CDialog*, unsigned>> expected{{&second, 1}, {&first, 8}, {&first, 7}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(ManualClock::Now(), 300);
}

// By 1400, timer 100 has ticked at 500 and 1000 and is next due at 1500, while timer 1 has ticked
// at 1000 and is next due at 2000.
TEST_F(TimerTest, PeriodicTimersRearmAndArmedListsThemSoonestFirst) {
    first.SetTimer(100, 500);
    second.SetTimer(1, 1000);
    ManualClock::Advance(1400);
    EXPECT_EQ(first.ticks, (std::vector<unsigned>{100, 100}));
    EXPECT_EQ(second.ticks, (std::vector<unsigned>{1}));

    const std::vector<ArmedTimer> armed = ManualClock::Armed();
    ASSERT_EQ(armed.size(), 2u);
    EXPECT_EQ(armed[0].dialog, &first);
    EXPECT_EQ(armed[0].dueMs, 1500);
    EXPECT_EQ(armed[1].dueMs, 2000);
    EXPECT_EQ(armed[1].dialog, &second);
    EXPECT_EQ(armed[1].periodMs, 1000u);
}

TEST_F(TimerTest, AHandlerMayStopItsTimerAndStartTheNext) {
    // The pattern of a stepped game: each step stops its timer and starts another.
    first.onTick = [&](unsigned id) {
        first.KillTimer(id);
        if (id < 103) first.SetTimer(id + 1, 500);
    };
    // The steps tick at 500, 1000, 1500 and 2000 within one Advance. Id 103 starts no successor,
    // so the rest of the 10000 passes with nothing armed.
    first.SetTimer(100, 500);
    ManualClock::Advance(10000);
    EXPECT_EQ(first.ticks, (std::vector<unsigned>{100, 101, 102, 103}));
    EXPECT_TRUE(ManualClock::Armed().empty());
}

TEST_F(TimerTest, SettingAnArmedIdReplacesIt) {
    first.SetTimer(1, 500);
    ManualClock::Advance(400);
    // Setting the id again at 400 restarts its period, so it is due at 900. The advance to 899
    // would show a tick if the old due time of 500 had survived.
    EXPECT_EQ(first.SetTimer(1, 500), 1u);
    ASSERT_EQ(ManualClock::Armed().size(), 1u);
    EXPECT_EQ(ManualClock::Armed()[0].dueMs, 900);
    ManualClock::Advance(499);
    EXPECT_TRUE(first.ticks.empty());
}

TEST_F(TimerTest, NoTimerFiresAfterEndDialogOrDestruction) {
    first.SetTimer(1, 100);
    first.onTick = [&](unsigned) { first.EndDialog(IDOK); };
    auto doomed = std::make_unique<RecordingDialog>(130);
    ASSERT_TRUE(doomed->Create());
    doomed->SetTimer(2, 100);
    // This dialog is destroyed with its timer still armed; the advance below must not dispatch a
    // tick to it.
    doomed.reset();

    ManualClock::Advance(1000);
    EXPECT_EQ(first.ticks.size(), 1u);
    EXPECT_EQ(first.SetTimer(3, 100), 0u);  // an ended dialog starts no timers
    EXPECT_TRUE(ManualClock::Armed().empty());
}

TEST_F(TimerTest, PauseMovesTheClockWithoutFiring) {
    first.SetTimer(1, 500);
    first.Pause(700);
    EXPECT_EQ(ManualClock::Now(), 700);
    EXPECT_TRUE(first.ticks.empty());
    ManualClock::Advance(0);  // now overdue: fires once, at once
    EXPECT_EQ(first.ticks.size(), 1u);
}

TEST_F(TimerTest, ATickOverdueAfterAPauseFiresOnceNowAndTheNextAPeriodLater) {
    struct Case {
        unsigned pause;
        long long nextDue;
    };
    const Case cases[] = {{700, 1200}, {1700, 2200}};  // overdue by less than a period, and by more
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause);
        // The clock runs on from one case to the next, so times are taken relative to this start.
        const long long start = ManualClock::Now();
        std::vector<long long> tickedAt;  // since the timer was set
        first.onTick = [&](unsigned) { tickedAt.push_back(ManualClock::Now() - start); };
        first.SetTimer(1, 500);
        first.Pause(c.pause);
        ManualClock::Advance(0);
        EXPECT_EQ(tickedAt, (std::vector<long long>{c.pause}));
        EXPECT_EQ(ManualClock::Now() - start, c.pause);
        ASSERT_EQ(ManualClock::Armed().size(), 1u);
        EXPECT_EQ(ManualClock::Armed().front().dueMs - start, c.nextDue);
        // Stops one millisecond short of the next due time, 1199 in the first case, to show that
        // the tick comes neither early nor as a catch-up.
        ManualClock::Advance(c.nextDue - c.pause - 1);
        EXPECT_EQ(tickedAt.size(), 1u);
        ManualClock::Advance(1);
        EXPECT_EQ(tickedAt, (std::vector<long long>{c.pause, c.nextDue}));
        // The timer would otherwise stay armed into the next case, and its handler refers to a
        // tickedAt that ends with this pass.
        first.KillTimer(1);
    }
}
