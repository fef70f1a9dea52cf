// The auction: who is asked, what each may bid, and what the table records.
#include "phase_fixture.h"


namespace {

class BiddingTest : public PhaseFixture {};

TEST_F(BiddingTest, BaggedDealerHoldsAtFifteenWithoutAPrompt) {
    OpenTable();
    ScriptBids({});
    ScriptTrumps(0);
    RunUntilWaiting();

    EXPECT_EQ(m_promptSeats, (std::vector<u32>{4, 3, 2}));
    EXPECT_TRUE(LogHas("Dealer is bagged"));
    EXPECT_TRUE(LogHas("The bid is 15 by Player 1"));
    EXPECT_EQ(Game().m_nWinningBid, 15);
    EXPECT_EQ(Game().m_nWinningBidder, 1u);
    EXPECT_EQ(Game().m_nBidCount, 0u);
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(1)), "15 c");
    EXPECT_TRUE(LogHas("Clubs are trumps"));
    for (u32 seat : {2u, 3u, 4u}) EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(seat)), "Pass");
}

TEST_F(BiddingTest, DealerMayHoldAThirtyBidByAnEarlierSeat) {
    g_strPlayerName[3] = "Dasko";
    OpenTable();
    ScriptBids({{4, 30}, {1, 30}});
    ScriptTrumps(3);
    RunUntilWaiting();

    ASSERT_EQ(m_enabledBids.size(), 4u);
    EXPECT_EQ(m_enabledBids[0], (std::vector<u32>{15, 20, 25, 30, phase::kPass}));
    EXPECT_EQ(m_enabledBids[1], (std::vector<u32>{phase::kPass}));
    EXPECT_EQ(m_enabledBids[2], (std::vector<u32>{phase::kPass}));
    EXPECT_EQ(m_enabledBids[3], (std::vector<u32>{30, phase::kPass}));
    const std::vector<std::string> expected = {
        "Dasko's turn to bid", "Dasko bids 30", "Player 3's turn to bid", "Player 3 passes",
        "Player 2's turn to bid", "Player 2 passes", "Player 1's turn to bid", "Player 1 bids 30",
        "The bid is 30 by Player 1", "Spades are trumps", "Dasko's turn to discard"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(Game().m_nBidCount, 2u);
    EXPECT_EQ(Game().m_nWinningBidder, 1u);
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(4)), "30");
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(1)), "30 s");
    EXPECT_EQ(m_table->m_nTurn, 4u);
    EXPECT_TRUE(m_table->m_bDiscardPhase);
}

TEST_F(BiddingTest, EveryBidIsAskedOnItsOwnTickWithTheBidderFaceUp) {
    OpenTable();
    ScriptBids({{3, 20}});
    for (int card = 0; card < 23; ++card) Tick();
    EXPECT_EQ(ArmedStep(), TIMER_BID);
    EXPECT_EQ(m_table->m_nBidder, 4u);
    EXPECT_EQ(m_table->m_nHighBid, 0u);
    for (int bidder = 0; bidder < 4; ++bidder) {
        EXPECT_EQ(m_bidPrompts, bidder);
        Tick();
    }
    EXPECT_EQ(m_bidPrompts, 4);
    EXPECT_EQ(ArmedStep(), TIMER_TRUMP);
    EXPECT_EQ(m_table->m_nBidder, 0u);
    EXPECT_TRUE(HandFaceUp(3));  // the high bidder, until trumps are named
    EXPECT_EQ(m_enabledBids[3], (std::vector<u32>{25, 30, phase::kPass}));  // the dealer, over 20
}

}  // namespace
