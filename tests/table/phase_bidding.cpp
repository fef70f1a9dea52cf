// SPDX-License-Identifier: GPL-3.0-or-later
// The auction: who is asked, what each may bid, and what the table records.
#include "phase_fixture.h"
#include "shown_names.h"

namespace {

// Runs the auction with seat 1 as dealer, so the seats are asked in the order 4, 3, 2, 1. Scripted
// answers and prompt hooks stand in for the people, the table's timer steps carry the hand
// forward, and the tests then compare the prompts seen, the log, the game's fields and the bid
// boxes. Scripts and hooks have to be in place before the first bid step; the table may already be
// open, because the deal takes its own ticks first. A seat left out of the bid script passes.
class BiddingTest : public PhaseFixture {};

TEST_F(BiddingTest, BaggedDealerHoldsAtFifteenWithoutAPrompt) {
    OpenTable();
    ScriptBids({});
    ScriptTrumps(0);
    RunUntilWaiting();

    // Seat 1 is missing: once the other three have passed, the dealer gets the bid without being
    // asked.
    EXPECT_EQ(m_promptSeats, (std::vector<u32>{4, 3, 2}));
    EXPECT_TRUE(LogHas("Dealer is bagged"));
    EXPECT_TRUE(LogHas("The bid is 15 by Player 1"));
    EXPECT_EQ(Game().m_nWinningBid, 15);
    EXPECT_EQ(Game().m_nWinningBidder, 1u);
    // The forced 15 wins the auction but is not counted as a bid.
    EXPECT_EQ(Game().m_nBidCount, 0u);
    // The winner's box gains the suit's letter once trumps are named; suit 0 is clubs.
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(1)), "15 c");
    EXPECT_TRUE(LogHas("Clubs are trumps"));
    for (u32 seat : {2u, 3u, 4u}) EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(seat)), "Pass");
}

TEST_F(BiddingTest, DealerMayHoldAThirtyBidByAnEarlierSeat) {
    // The names are indexed from 0, so this is seat 4, the first to bid.
    g_strPlayerName[3] = "Dasko";
    OpenTable();
    ScriptBids({{4, 30}, {1, 30}});
    ScriptTrumps(3);
    RunUntilWaiting();

    ASSERT_EQ(m_enabledBids.size(), 4u);
    EXPECT_EQ(m_enabledBids[0], (std::vector<u32>{15, 20, 25, 30, phase::kPass}));
    // After a 30 nothing higher is left, so seats 3 and 2 can only pass. The dealer alone may
    // match it, which is why 30 comes back in the last entry.
    EXPECT_EQ(m_enabledBids[1], (std::vector<u32>{phase::kPass}));
    EXPECT_EQ(m_enabledBids[2], (std::vector<u32>{phase::kPass}));
    EXPECT_EQ(m_enabledBids[3], (std::vector<u32>{30, phase::kPass}));
    // The whole log is compared, so an extra, missing or misplaced line fails.
    const std::vector<std::string> expected = {
        Shown("[Dasko]'s turn to bid"), Shown("[Dasko] bids 30"), "Player 3's turn to bid",          "Player 3 passes",
        "Player 2's turn to bid",       "Player 2 passes",        "Player 1's turn to bid",          "Player 1 bids 30",
        "The bid is 30 by Player 1",    "Spades are trumps",      Shown("[Dasko]'s turn to discard")};
    EXPECT_EQ(Log(), expected);
    // Both bids of 30 count, the passes do not. Seat 4's box keeps its plain 30, while the
    // holder's shows the suit.
    EXPECT_EQ(Game().m_nBidCount, 2u);
    EXPECT_EQ(Game().m_nWinningBidder, 1u);
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(4)), "30");
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(1)), "30 s");
    EXPECT_EQ(m_table->Engine().Turn(), 4u);
    EXPECT_TRUE((m_table->CurrentPhase() == TablePhase::Discarding));
}

TEST_F(BiddingTest, EveryBidIsAskedOnItsOwnTickWithTheBidderFaceUp) {
    OpenTable();
    ScriptBids({{3, 20}});
    // Four hands of five and three kitty cards make 23 ticks, one card each.
    for (int card = 0; card < 23; ++card) Tick();
    EXPECT_EQ(ArmedStep(), TIMER_BID);
    EXPECT_EQ(Bidder(), 4u);
    EXPECT_EQ(static_cast<u32>(m_table->Engine().HighBid()), 0u);
    for (int bidder = 0; bidder < 4; ++bidder) {
        // Checked before each tick: the count must equal the ticks already made, so no tick opens
        // two prompts or none.
        EXPECT_EQ(m_bidPrompts, bidder);
        Tick();
    }
    EXPECT_EQ(m_bidPrompts, 4);
    EXPECT_EQ(ArmedStep(), TIMER_TRUMP);
    // Zero means that no seat is being asked any more.
    EXPECT_EQ(Bidder(), 0u);
    EXPECT_TRUE(HandFaceUp(3));                                             // the high bidder, until trumps are named
    EXPECT_EQ(m_enabledBids[3], (std::vector<u32>{25, 30, phase::kPass}));  // the dealer, over 20
}

// The frames as each prompt opens: the bidder green, the seat that bid before light grey, the
// high bidder green while it names trumps; a repaint under the prompt changes nothing.
TEST_F(BiddingTest, FramesMarkTheBidderAndThePreviousBidderThenTheHighBidder) {
    std::vector<std::string> seen;
    m_onPrompt = [this, &seen](CDialog&) {
        seen.push_back(FrameLetters(*m_table));
        m_table->RedrawWindow();
        EXPECT_EQ(FrameLetters(*m_table), seen.back()) << "after a repaint";
    };
    ScriptBids({{3, 20}});
    ScriptTrumps(1);
    OpenTable();
    EXPECT_EQ(FrameLetters(*m_table), "......") << "deal";
    RunUntilWaiting();
    // One letter per seat, seat 1 first, and one string per prompt. In "..Gg.." seat 3 is bidding
    // and seat 4 bid before it; the fifth string is the trump prompt, where only seat 3, which bid
    // 20, is marked.
    EXPECT_EQ(seen, (std::vector<std::string>{"...G..", "..Gg..", ".Gg...", "Gg....", "..G..."}));
    EXPECT_EQ(FrameLetters(*m_table), "......") << "discards";
    EverybodyKeeps();
    RunUntilWaiting();
    ASSERT_TRUE(InPlay(*m_table));
    EXPECT_EQ(FrameLetters(*m_table), "......") << "play";
}

TEST_F(BiddingTest, PromptsOpenWhereTheyCoverNoneOfTheSeatsBoxes) {
    std::vector<std::string> where;
    m_onPrompt = [this, &where](CDialog& dialog) {
        // Whatever is not the bid prompt is taken for the trump prompt, so the cast holds only
        // while these two dialogs are the ones that open here.
        const u32 seat = dialog.GetTemplateId() == IDD_BID ? static_cast<CBidDlg&>(dialog).m_nSeat
                                                           : static_cast<CTrumpDlg&>(dialog).m_nSeat;
        const CRect prompt = dialog.GetWindowScreenRect();
        for (int box : {BidBoxId(seat), DrawBoxId(seat), TricksBoxId(seat)}) {
            const CRect covered = m_table->GetControlScreenRect(box);
            // Two rectangles are apart when one lies wholly to one side of the other; edges that
            // just touch count as apart.
            const bool apart = prompt.left >= covered.right || prompt.right <= covered.left ||
                               prompt.top >= covered.bottom || prompt.bottom <= covered.top;
            EXPECT_TRUE(apart) << "seat " << seat << " box " << box;
        }
        EXPECT_EQ(prompt.top, m_table->GetControlScreenRect(CardPictureId(seat, 3)).bottom) << "seat " << seat;
        where.push_back(Format("%d %u", dialog.GetTemplateId(), seat));
    };
    ScriptBids({{2, 25}});
    OpenTable();
    RunUntilWaiting();
    // Template and seat of each prompt: four for the bids, then 131 for seat 2, which won with 25.
    // The exact list also proves that the checks in the hook ran for every prompt.
    EXPECT_EQ(where, (std::vector<std::string>{"130 4", "130 3", "130 2", "130 1", "131 2"}));
}

TEST_F(BiddingTest, TrumpPromptClosedWithoutASuitIsOpenedAgain) {
    int trumpPrompts = 0;
    SetModalDriver([this, &trumpPrompts](CDialog& dialog) {
        // The count rises only for trump prompts, because the template is tested first. Bid
        // prompts and the second trump prompt fall through to the scripted answer.
        if (dialog.GetTemplateId() == IDD_TRUMP && ++trumpPrompts == 1) {
            dialog.ClickDlgButton(IDOK);  // no suit chosen: refused, and the prompt is left open
            return;
        }
        AnswerPrompt(dialog);
    });
    ScriptTrumps(3);
    OpenTable();
    RunUntilWaiting();
    EXPECT_EQ(trumpPrompts, 2);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"You must name trumps"}));
    EXPECT_TRUE(LogHas("Spades are trumps"));
    // The refused attempt must leave no line of its own, so the suit is logged once although the
    // prompt came twice.
    EXPECT_EQ(LogCount("Spades are trumps"), 1);
    EXPECT_TRUE((m_table->CurrentPhase() == TablePhase::Discarding));
}

}  // namespace
