// SPDX-License-Identifier: GPL-3.0-or-later
// Seat frame colours through a hand: whose turn it is to bid, who bid before, the high bidder
// while trumps are named, and nothing during the deal, the discards and the play.
#include <string>

#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

class FrameColours : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        g_nPlayers = 6;
        g_nGameType = 3;
        OpenTable();
        m_table->m_nDealer = 1;  // bidding order 4, 3, 2, 1
    }

    std::string Frames() { return FrameLetters(*m_table); }

    void Bidding(u32 bidder) {
        m_table->m_nBidder = bidder;
        m_table->m_nTimer = TIMER_BID;
    }
};

TEST_F(FrameColours, FollowTheBiddingAndTheTrumpNaming) {
    m_table->m_nTimer = TIMER_DEAL;
    EXPECT_EQ(Frames(), "......") << "deal";

    const struct {
        u32 bidder;
        const char* frames;
    } round[] = {{4, "...G.."}, {3, "..Gg.."}, {2, ".Gg..."}, {1, "Gg...."}};
    for (const auto& step : round) {
        Bidding(step.bidder);
        EXPECT_EQ(Frames(), step.frames) << "bidder " << step.bidder;
    }

    m_table->m_nBidder = 0;
    m_table->m_nHighBidder = 3;
    m_table->m_nTimer = TIMER_TRUMP;
    EXPECT_EQ(Frames(), "..G...") << "high bidder names trumps";
    m_table->m_pGame->SetTrump(2);
    EXPECT_EQ(Frames(), "..g...") << "trumps named";

    m_table->m_bDiscardPhase = true;
    m_table->m_nTimer = TIMER_DISCARD;
    EXPECT_EQ(Frames(), "......") << "discards";
    m_table->m_bDiscardPhase = false;
    m_table->m_bPlayPhase = true;
    m_table->m_nTimer = TIMER_PLAY;
    EXPECT_EQ(Frames(), "......") << "play";

    // The next deal: the last hand's high bidder is still on record but no longer marked.
    m_table->m_bPlayPhase = false;
    m_table->m_pGame->ResetHand();
    m_table->m_nTimer = TIMER_DEAL;
    EXPECT_EQ(Frames(), "......") << "next deal";
}

TEST_F(FrameColours, OnlySeatFramesAreColoured) {
    Bidding(4);
    m_table->m_nHighBidder = 4;
    const int others[] = {IDC_KITTY_FRAME, IDC_PLAY_AREA, ActionButtonId(4), BidBoxId(4), CardPictureId(4, 1)};
    for (int id : others) {
        Rgb colour;
        EXPECT_FALSE(m_table->QueryCtlColor(id, colour)) << id;
    }
}

}  // namespace
