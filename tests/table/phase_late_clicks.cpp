// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks that reach the table's action buttons by the message table after the turn has moved
// on, or before a turn has begun (a late mnemonic click): each button acts for its own seat,
// and only while the table waits for that seat.
#include "phase_fixture.h"

#include <ostream>

namespace {

struct LateClickCase {
    const char* name;
    bool play;             // in the play phase; else in the discards
    bool nextSeatStepRan;  // the next seat's turn has begun when the click comes
    u32 clickedSeat;       // whose button the stray click comes from
};

void PrintTo(const LateClickCase& c, std::ostream* os) { *os << c.name; }

class LateClickTest : public PhaseFixture, public ::testing::WithParamInterface<LateClickCase> {};

// Seat 1 is bagged with spades trumps. Seat 4 discards first, and in the play it follows seat
// 1's lead holding only clubs, so its low club is ticked for it as its turn begins.
TEST_P(LateClickTest, AStrayClickLeavesTheTurnAsItWas) {
    const LateClickCase& c = GetParam();
    StackSuitedHands();
    ScriptTrumps(3);
    OpenTable();
    u32 nextSeat = 0;
    if (c.play) {
        EverybodyKeeps();
        RunUntilWaiting();
        Play("5s");
        nextSeat = 4;
    } else {
        RunUntilWaiting();
        KeepEverything();  // seat 4
        nextSeat = 3;
    }
    if (c.nextSeatStepRan) Tick();
    ASSERT_EQ(m_table->Engine().Turn(), nextSeat);
    const std::vector<std::string> log = Log();
    const unsigned armed = ArmedStep();
    u32 hand[5];
    std::copy(std::begin(Game().m_nHand[nextSeat - 1]), std::end(Game().m_nHand[nextSeat - 1]), hand);

    m_table->DispatchClick(ActionButtonId(c.clickedSeat));

    EXPECT_EQ(Log(), log);
    EXPECT_EQ(ArmedStep(), armed);
    EXPECT_EQ(m_table->Engine().Turn(), nextSeat);
    EXPECT_TRUE(std::equal(std::begin(hand), std::end(hand), std::begin(Game().m_nHand[nextSeat - 1])));
    EXPECT_EQ(Game().m_nCardsInTrick, c.play ? 1u : 0u);
    CheckTable();
    // The seat's own button still works once its turn has begun.
    if (!c.nextSeatStepRan) Tick();
    if (c.play) {
        PlayOffered();
        EXPECT_EQ(Game().m_nCardsInTrick, 2u);
    } else {
        KeepEverything();
        EXPECT_TRUE(LogHas("Player 3 draws 0"));
    }
}

INSTANTIATE_TEST_SUITE_P(PreviousAndNextSeat, LateClickTest,
                         ::testing::Values(LateClickCase{"PreviousDiscardButtonAfterTheConfirm", false, false, 4},
                                           LateClickCase{"PreviousDiscardButtonInTheNextTurn", false, true, 4},
                                           LateClickCase{"NextDiscardButtonBeforeItsTurnBegins", false, false, 3},
                                           LateClickCase{"PreviousPlayButtonInTheNextTurn", true, true, 1},
                                           LateClickCase{"HiddenSeatButtonInTheNextTurn", true, true, 2}),
                         [](const ::testing::TestParamInfo<LateClickCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The bidder's confirmation waits in "You can only keep 5 cards!!" while a late click of its
// own button arrives: the seat's discard is confirmed once.
TEST_F(PhaseFixture, ALateClickUnderTheKittyMessageDoesNotConfirmTwice) {
    StackSuitedHands();
    ScriptBids({{4, 20}});
    ScriptTrumps(2);
    OpenTable();
    SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
        m_messages.push_back({text, caption});
        m_table->DispatchClick(ActionButtonId(4));
    });
    RunUntilWaiting();
    ASSERT_EQ(m_table->Engine().Turn(), 4u);
    Discard("Kc Qc Jc Ac 2c", {1});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You can only keep 5 cards!!"});
    EXPECT_EQ(LogCount("Player 4 draws 0"), 1);
    EXPECT_FALSE(LogHas("Player 3 draws 0"));
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
    EXPECT_EQ(ArmedStep(), TIMER_DISCARD);
}

}  // namespace
