// SPDX-License-Identifier: GPL-3.0-or-later
// The discards, the bidder's kitty cards and the draw that refills the hands.
#include "phase_fixture.h"

namespace {

class DiscardDrawTest : public PhaseFixture {
protected:
    // Seat 1 deals and is bagged at 15 with spades trumps.
    void OpenBaggedTable(const std::string& draws = "") {
        StackSuitedHands(draws);
        ScriptTrumps(3);
        OpenTable();
    }
};

TEST_F(DiscardDrawTest, SeatsDiscardInTurnWithTheirControlsOnlyDuringTheirTurn) {
    OpenBaggedTable();
    for (u32 seat : {4u, 3u, 2u, 1u}) {
        RunUntilWaiting();
        EXPECT_EQ(m_table->Engine().Turn(), seat);
        EXPECT_TRUE(LogHas(Format("Player %u's turn to discard", seat)));
        for (u32 other = 1; other <= 4; ++other) {
            EXPECT_EQ(m_table->IsControlShown(ActionButtonId(other)), other == seat);
        }
        EXPECT_EQ(m_table->IsControlShown(KeepBoxId(0, 1)), seat == 1);  // the bidder's kitty
        KeepEverything();
        EXPECT_TRUE(LogHas(Format("Player %u draws 0", seat)));
        EXPECT_EQ(m_table->GetDlgItemText(DrawBoxId(seat)), "0");
    }
    // Nobody draws: the play starts at once with the bidder to lead.
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_FALSE((m_table->CurrentPhase() == TablePhase::Discarding));
    EXPECT_TRUE(InPlay(*m_table));
    EXPECT_EQ(m_table->Engine().Turn(), 1u);
    for (u32 seat = 1; seat <= 6; ++seat) EXPECT_EQ(m_table->GetDlgItemText(ActionButtonId(seat)), "&Play");
    Tick();
    EXPECT_TRUE(LogHas("Player 1's turn to play"));
    // The leader is offered all five cards and no suggestion.
    EXPECT_EQ(ShownPlayBoxes(1).size(), 5u);
    EXPECT_TRUE(CheckedBoxes(1).empty());
    EXPECT_FALSE(m_table->IsControlEnabled(ActionButtonId(1)));
}

TEST_F(DiscardDrawTest, DiscardButtonFollowsTheKeepBoxesOnceOneIsClicked) {
    OpenBaggedTable();
    RunUntilWaiting();
    const u32 seat = m_table->Engine().Turn();
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) m_table->ClickDlgButton(KeepBoxId(seat, slot));
    }
    EXPECT_FALSE(m_table->IsControlEnabled(ActionButtonId(seat)));
    m_table->ClickDlgButton(KeepBoxId(seat, 2));
    EXPECT_TRUE(m_table->IsControlEnabled(ActionButtonId(seat)));
    m_table->ClickDlgButton(ActionButtonId(seat));
    EXPECT_EQ(m_table->GetDlgItemText(DrawBoxId(seat)), "4");
    EXPECT_EQ(Game().m_nDrawCount[seat - 1], 4u);
    EXPECT_TRUE(LogHas("Player 4 draws 4"));
}

struct KittyCase : NamedCase {
    std::string keep;
    std::vector<u32> kittySlots;
    int refusals;
    u32 draws;
    std::string hand;  // the bidder's five slots after its discard, "--" for an empty one
};
// Names the case in test listings instead of dumping its bytes.

class KittyTest : public DiscardDrawTest, public ::testing::WithParamInterface<KittyCase> {};

TEST_P(KittyTest, BidderTakesKittyCardsIntoItsEmptySlots) {
    const KittyCase& c = GetParam();
    OpenBaggedTable();
    EverybodyKeeps(3);
    ASSERT_EQ(m_table->Engine().Turn(), 1u);
    EXPECT_TRUE(m_table->IsControlShown(KeepBoxId(0, 1)));
    for (u32 slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(m_table->GetPictureBitmap(CardPictureId(0, slot)),
                  IDB_CARD_FIRST + static_cast<int>(Game().m_nKitty[slot - 1]));
    }
    Discard(c.keep, c.kittySlots);

    const std::vector<std::string> messages = MessageTexts();
    EXPECT_EQ(messages, std::vector<std::string>(static_cast<size_t>(c.refusals), "You can only keep 5 cards!!"));
    EXPECT_EQ(Game().m_nDrawCount[0], c.draws);
    EXPECT_EQ(m_table->GetDlgItemText(DrawBoxId(1)), Format("%u", c.draws));
    EXPECT_EQ(HandText(Game(), 1), c.hand);
    // The kitty leaves the centre to the trick area.
    EXPECT_FALSE(m_table->IsControlShown(IDC_KITTY_FRAME));
    EXPECT_FALSE(m_table->IsControlShown(KeepBoxId(0, 1)));
    for (u32 seat = 1; seat <= 4; ++seat) {
        EXPECT_TRUE(m_table->IsControlShown(PlayedCardId(seat)));
        EXPECT_EQ(m_table->GetPictureBitmap(PlayedCardId(seat)), IDB_CARD_BLANK);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kitty, KittyTest,
    // The bidder's hand is sorted by suit after the deal: Tc Ah 5s Js As.
    ::testing::Values(KittyCase{"TwoRoomsThreeTicked", "5s Js Ah", {1, 2, 3}, 1, 0, "8d Ah 5s Js 9d"},
                      KittyCase{"FullHandOneTicked", "5s Js Ah As Tc", {2}, 1, 0, "Tc Ah 5s Js As"},
                      KittyCase{"RoomToSpare", "5s Js Ah", {3}, 0, 1, "Td Ah 5s Js --"},
                      KittyCase{"GapsFilledInKittyOrder", "Tc 5s As", {1, 3}, 0, 0, "Tc 8d 5s Td As"},
                      KittyCase{"NoKitty", "5s Js", {}, 0, 3, "-- -- 5s Js --"}),
    CaseName());

TEST_F(DiscardDrawTest, OnlyTheDealerDrawsIntoItsLastSlots) {
    OpenBaggedTable("Ks Qs");
    EverybodyKeeps(3);
    Discard("Tc Ah 5s");  // the first three of Tc Ah 5s Js As
    EXPECT_EQ(ArmedStep(), TIMER_DRAW);
    EXPECT_EQ(m_table->Engine().Turn(), 1u);
    EXPECT_EQ(m_table->Engine().TurnSlot(), 4u);
    Tick();
    EXPECT_EQ(ArmedStep(), TIMER_DRAW);
    Tick();
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_TRUE(InPlay(*m_table));
    EXPECT_TRUE(Holds(1, Card("Ks")));
    EXPECT_TRUE(Holds(1, Card("Qs")));
    // Filling slot 5 re-sorted the dealer with trumps first.
    EXPECT_EQ(HandText(Game(), 1), "5s Ah Ks Qs Tc");
}

TEST_F(DiscardDrawTest, DrawWalksFromTheFirstSeatThatDraws) {
    OpenBaggedTable("Ks Qs Kd");
    RunUntilWaiting();
    KeepEverything();  // seat 4
    RunUntilWaiting();
    Discard("2d 3d 4d 6d");  // seat 3 draws one
    RunUntilWaiting();
    KeepEverything();  // seat 2
    RunUntilWaiting();
    Discard("5s Js Ah");  // the dealer draws two
    EXPECT_EQ(ArmedStep(), TIMER_DRAW);
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
    int ticks = 0;
    while (ArmedStep() == TIMER_DRAW && ticks < 10) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_TRUE(Holds(3, Card("Ks")));
    EXPECT_TRUE(Holds(1, Card("Qs")));
    EXPECT_TRUE(Holds(1, Card("Kd")));
}

// Each turn opens with the table's own choice ticked: a seat without trumps its best card, the
// bidder its four trumps and the kitty's king of trumps.
TEST_F(DiscardDrawTest, DiscardTurnsOpenWithTheSuggestedCardsTicked) {
    StackFirstHand({{1, "5s Js Ah As Tc"}, {2, "2h 3h 4h 6h 7h"}, {3, "2d 3d 4d 6d 7d"}, {4, "Kc Qc Jc Ac 2c"}},
                   "8d Ks 9d");
    ScriptTrumps(3);
    OpenTable();
    std::vector<std::string> ticked;
    for (int seat = 0; seat < 4; ++seat) {
        RunUntilWaiting();
        const u32 turn = m_table->Engine().Turn();
        std::string text = Format("%u:", turn);
        for (u32 card : CheckedBoxes(turn)) text += " " + CardText(card);
        if (turn == 1) {
            text += " kitty";
            for (u32 slot = 1; slot <= 3; ++slot) text += m_table->IsDlgButtonChecked(KeepBoxId(0, slot)) ? " x" : " -";
        }
        ticked.push_back(text);
        KeepEverything();
    }
    EXPECT_EQ(ticked, (std::vector<std::string>{"4: Kc", "3: 7d", "2: 7h", "1: Ah 5s Js As kitty - x -"}));
}

TEST_F(DiscardDrawTest, PlayModeCaptionsEveryPanelAndClearsEverySeatBox) {
    OpenBaggedTable();
    EverybodyKeeps(3);
    // Left from an earlier turn: a disabled box, a ticked box in a seat that never acts.
    m_table->EnableControl(KeepBoxId(2, 3), false);
    m_table->CheckDlgButton(KeepBoxId(6, 5), true);
    m_table->m_bKeepBox[CTableDlg::KeepValueIndex(6, 5)] = 1;
    KeepEverything();
    ASSERT_EQ(ArmedStep(), TIMER_PLAY);
    for (u32 seat = 1; seat <= 6; ++seat) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(m_table->GetDlgItemText(KeepLabelId(seat, slot)), "Play") << seat << "/" << slot;
            EXPECT_FALSE(m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) << seat << "/" << slot;
            EXPECT_TRUE(m_table->IsControlEnabled(KeepBoxId(seat, slot))) << seat << "/" << slot;
        }
    }
}

TEST_F(DiscardDrawTest, DiscardModeLeavesTheKittyBoxes) {
    OpenBaggedTable();
    m_table->m_bKeepBox[CTableDlg::KeepValueIndex(0, 2)] = 1;
    m_table->m_bKeepBox[CTableDlg::KeepValueIndex(3, 4)] = 1;
    m_table->SetDiscardMode();
    EXPECT_TRUE(m_table->IsDlgButtonChecked(KeepBoxId(0, 2)));
    EXPECT_FALSE(m_table->IsDlgButtonChecked(KeepBoxId(0, 1)));
    EXPECT_FALSE(m_table->IsDlgButtonChecked(KeepBoxId(3, 4)));
    EXPECT_EQ(m_table->GetDlgItemText(KeepLabelId(3, 4)), "Keep");
}

// Spades are trumps. Seat 4 stands pat, seat 3 draws one, seat 2 stands pat and the dealer draws
// into its slots 2 and 3: the seats before the dealer are all re-sorted with trumps first, the
// dealer, whose slot 5 was never filled, is not.
TEST_F(DiscardDrawTest, DrawReSortsTheSeatsBeforeTheDealerButNotADealerWithSlotFiveKept) {
    StackFirstHand({{1, "Jc Tc 7h 5s As"}, {2, "Js 7c 8c 9h Th"}, {3, "Qs 2c 3c 4h 6h"}, {4, "Kc 2s 3d 4c 6s"}},
                   "8d 9d Td", "Ks Qh Kd");
    ScriptTrumps(3);
    OpenTable();
    RunUntilWaiting();
    EXPECT_EQ(HandText(Game(), 4), "Kc 4c 3d 2s 6s");
    KeepEverything();
    RunUntilWaiting();
    EXPECT_EQ(HandText(Game(), 3), "2c 3c 6h 4h Qs");
    Discard("2c 3c 4h Qs");  // slot 3 empties
    RunUntilWaiting();
    EXPECT_EQ(HandText(Game(), 2), "7c 8c Th 9h Js");
    KeepEverything();
    RunUntilWaiting();
    EXPECT_EQ(HandText(Game(), 1), "Jc Tc 7h 5s As");
    Discard("Jc 5s As");  // slots 2 and 3 empty
    int ticks = 0;
    while (ArmedStep() == TIMER_DRAW && ticks < 10) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_EQ(HandText(Game(), 4), "2s 6s Kc 4c 3d");  // stood pat after the dealer
    EXPECT_EQ(HandText(Game(), 3), "Ks Qs 2c 3c 4h");  // drew
    EXPECT_EQ(HandText(Game(), 2), "Js 7c 8c Th 9h");  // passed over in the walk
    EXPECT_EQ(HandText(Game(), 1), "Jc Qh Kd 5s As");  // not re-sorted
}

}  // namespace
