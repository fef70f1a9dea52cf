// SPDX-License-Identifier: GPL-3.0-or-later
// The step timers: the deal's pace, closing the table mid-hand, and ticks that are not steps.
#include "phase_fixture.h"

#include <ostream>

namespace {

class StepTimerTest : public PhaseFixture {};

TEST_F(StepTimerTest, DealGoesRoundFromTheSeatAfterTheDealer) {
    OpenTable();
    EXPECT_EQ(m_table->Engine().Dealer(), 1u);
    EXPECT_EQ(ArmedStep(), TIMER_DEAL);
    const std::vector<std::pair<u32, u32>> expected = {{4, 1}, {4, 2}, {4, 3}, {3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 2},
                                                       {2, 3}, {1, 1}, {1, 2}, {1, 3}, {0, 1}, {0, 2}, {0, 3}, {4, 4},
                                                       {4, 5}, {3, 4}, {3, 5}, {2, 4}, {2, 5}, {1, 4}, {1, 5}};
    for (const auto& [seat, slot] : expected) {
        EXPECT_EQ(m_table->Engine().Turn(), seat);
        EXPECT_EQ(m_table->Engine().TurnSlot(), slot);
        EXPECT_EQ(ArmedStep(), TIMER_DEAL);
        Tick();
    }
    EXPECT_EQ(ArmedStep(), TIMER_BID);
    EXPECT_EQ(static_cast<long>(m_table->Engine().Cards().CardsOut()), 23);
    for (u32 slot = 0; slot < 3; ++slot) EXPECT_NE(Game().m_nKitty[slot], NO_CARD);
}

enum class Closing { CloseButton, Escape, CloseBox };

void PrintTo(Closing way, std::ostream* os) {
    static const char* const kNames[] = {"the Close button", "Escape", "the close box"};
    *os << kNames[static_cast<int>(way)];
}

class ClosingTest : public PhaseFixture, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTest, ClosingDuringTheDealEndsTheGame) {
    OpenTable();
    for (int card = 0; card < 7; ++card) Tick();
    const std::vector<std::string> log = Log();
    switch (GetParam()) {
    case Closing::CloseButton: m_table->ClickDlgButton(IDOK); break;
    case Closing::Escape: m_table->PressEscape(); break;
    case Closing::CloseBox: m_table->PressCloseBox(); break;
    }
    EXPECT_FALSE(m_table->IsOpen());
    EXPECT_NE(m_table->m_pEngine, nullptr);  // the game goes with the table object
    EXPECT_TRUE(StepTimers().empty());
    ManualClock::Advance(10 * kStepPeriodMs);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(m_table->Engine().TurnSlot(), 2u);  // the eighth card was never dealt
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ClosingTest,
                         ::testing::Values(Closing::CloseButton, Closing::Escape, Closing::CloseBox));

TEST_F(StepTimerTest, ANewTableDealsAFreshGameFromSeatOne) {
    OpenTable();
    for (int card = 0; card < 30; ++card) Tick();
    m_table->PressEscape();
    OpenTable();
    EXPECT_EQ(m_table->Engine().Dealer(), 1u);
    EXPECT_EQ(m_table->Engine().Turn(), 4u);
    EXPECT_EQ(static_cast<long>(m_table->Engine().Cards().CardsOut()), 0);
    EXPECT_EQ(m_table->m_lbLog.GetCount(), 0);
}

TEST_F(StepTimerTest, StrayTimerIdsChangeNothing) {
    OpenTable();
    ScriptBids({{4, 20}});
    // One moment in each kind of wait: dealing, a discard turn, a play turn.
    auto strayTicks = [this] {
        const std::vector<std::string> log = Log();
        const u32 turn = m_table->Engine().Turn();
        const u32 slot = m_table->Engine().TurnSlot();
        const unsigned armed = ArmedStep();
        for (unsigned id : {0u, 1u, 99u, 106u, 1000u}) m_table->OnTimer(id);
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(m_table->Engine().Turn(), turn);
        EXPECT_EQ(m_table->Engine().TurnSlot(), slot);
        EXPECT_EQ(ArmedStep(), armed);
        CheckTable();
    };
    Tick();
    strayTicks();
    RunUntilWaiting();
    ASSERT_TRUE((m_table->CurrentPhase() == TablePhase::Discarding));
    strayTicks();
    EverybodyKeeps();
    RunUntilWaiting();
    ASSERT_TRUE(InPlay(*m_table));
    strayTicks();
}

// The window is on screen at once; its opening pause runs as its one timer, then the deal's.
TEST_F(StepTimerTest, TheFirstCardComesAPauseAndAStepAfterTheWindowShows) {
    TableFixture::OpenTable();
    EXPECT_TRUE(m_table->GetImpl().window->isVisible());
    EXPECT_EQ(ManualClock::Now(), 0);
    const struct {
        long long at;
        unsigned armed;
        long long due;
        bool dealt;
    } moments[] = {{0, TIMER_OPENING, 500, false},
                   {500, TIMER_DEAL, 1000, false},
                   {999, TIMER_DEAL, 1000, false},
                   {1000, TIMER_DEAL, 1500, true}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.at);
        ManualClock::Advance(moment.at - ManualClock::Now());
        const std::vector<ArmedTimer> steps = StepTimers();
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].id, moment.armed);
        EXPECT_EQ(steps[0].dueMs, moment.due);
        EXPECT_EQ(Game().m_nHand[3][0] != NO_CARD, moment.dealt);  // seat 4 takes the first card
    }
}

// --pace shortens every step; the opening pause stays as it is.
TEST_F(StepTimerTest, APaceSetsEveryStepButNotTheOpeningPause) {
    g_nStepPeriodMs = 100;
    TableFixture::OpenTable();
    auto dealt = [this] { return static_cast<long>(m_table->Engine().Cards().CardsOut()); };
    ManualClock::Advance(kOpeningPauseMs - 1);
    EXPECT_EQ(ArmedStep(), unsigned{TIMER_OPENING});
    ManualClock::Advance(1);
    for (long cards = 1; cards <= 5; ++cards) {
        ASSERT_EQ(StepTimers().size(), 1u);
        EXPECT_EQ(StepTimers()[0].periodMs, 100u);
        ManualClock::Advance(100);
        EXPECT_EQ(dealt(), cards);
    }
}

TEST_F(StepTimerTest, ClosingDuringTheOpeningPauseDealsNothing) {
    TableFixture::OpenTable();
    m_table->PressEscape();
    ManualClock::Advance(10 * kStepPeriodMs);
    EXPECT_TRUE(StepTimers().empty());
    EXPECT_EQ(static_cast<long>(m_table->Engine().Cards().CardsOut()), 0);
}

TEST_F(StepTimerTest, ATimerReachingAClosedTableDoesNothing) {
    OpenTable();
    Tick();
    m_table->PressEscape();
    const std::vector<std::string> log = Log();
    for (unsigned id : {TIMER_DEAL, TIMER_BID, TIMER_DRAW, TIMER_PLAY}) m_table->OnTimer(id);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(m_table->Engine().TurnSlot(), 2u);
    EXPECT_NE(m_table->m_pEngine, nullptr);  // the game goes with the table object
}

// Seat 4's hand is stacked out of order; it is sorted by suit as its fifth card arrives, before
// seat 3 has its fourth, and every hand ends the deal sorted.
TEST_F(StepTimerTest, EachHandIsSortedWhenItsFifthCardArrives) {
    StackFirstHand({{1, "Td 2c Js Ac 9h"}, {2, "Kd 8s 4c Th 3d"}, {3, "Ks 2d Qh 7c 9s"}, {4, "Ah 3c Kh 5h Jd"}});
    TraceRecorder trace;
    OpenTable();
    for (int card = 0; card < 17; ++card) Tick();
    EXPECT_EQ(HandText(Game(), 4), "3c Jd 5h Ah Kh");
    EXPECT_EQ(HandText(Game(), 3), "Ks 2d Qh -- --");
    for (int card = 17; card < 23; ++card) Tick();
    EXPECT_EQ(ArmedStep(), TIMER_BID);
    EXPECT_EQ(HandText(Game(), 3), "7c 2d Qh Ks 9s");
    EXPECT_EQ(HandText(Game(), 2), "4c Kd 3d Th 8s");
    EXPECT_EQ(HandText(Game(), 1), "Ac 2c Td 9h Js");
    // The deal's diagnostic lines: seat, slot and card, in the order the cards went out.
    std::vector<std::string> dealt;
    for (const std::string& line : trace.Lines()) {
        if (line.rfind("Dealing", 0) == 0) dealt.push_back(line);
    }
    ASSERT_EQ(dealt.size(), 23u);
    EXPECT_EQ(dealt[0], "Dealing player 4 card 1 Ah");
    EXPECT_EQ(dealt[3], "Dealing player 3 card 1 Ks");
    EXPECT_EQ(dealt[12], "Dealing player 0 card 1 5c");
    EXPECT_EQ(dealt[16], "Dealing player 4 card 5 Jd");
    EXPECT_EQ(dealt[22], "Dealing player 1 card 5 9h");
}

// The action buttons count only while a seat's turn waits for them.
TEST_F(StepTimerTest, ActionButtonsDoNothingBetweenPlayTurns) {
    StackSuitedHands();
    ScriptTrumps(3);
    OpenTable();
    EverybodyKeeps();
    RunUntilWaiting();
    Play("5s");
    ASSERT_EQ(ArmedStep(), TIMER_PLAY);
    const std::vector<std::string> log = Log();
    m_table->OnActionButton(m_table->Engine().Turn());
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_EQ(m_table->Engine().Turn(), 4u);
    EXPECT_EQ(Game().m_nCardsInTrick, 1u);
    CheckTable();
}

}  // namespace
