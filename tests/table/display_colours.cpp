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
        OpenTable();  // seat 1 deals: bidding order 6, 5, 4, 3, 2, 1
    }

    std::string Frames() { return FrameLetters(*m_table); }

    void Position(EnginePhase phase, u32 turn, u32 highBidder) {
        EngineTestAccess::SetPosition(m_table->Engine(), phase, 1, turn, highBidder);
    }
    void Bidding(u32 bidder) { Position(EnginePhase::Bidding, bidder, 0); }
};

TEST_F(FrameColours, FollowTheBiddingAndTheTrumpNaming) {
    EXPECT_EQ(Frames(), "......") << "deal";

    const struct {
        u32 bidder;
        const char* frames;
    } round[] = {{6, ".....G"}, {5, "....Gg"}, {4, "...Gg."}, {3, "..Gg.."}, {2, ".Gg..."}, {1, "Gg...."}};
    for (const auto& step : round) {
        Bidding(step.bidder);
        EXPECT_EQ(Frames(), step.frames) << "bidder " << step.bidder;
    }

    Position(EnginePhase::NamingTrumps, 3, 3);
    EXPECT_EQ(Frames(), "..G...") << "high bidder names trumps";
    EngineTestAccess::Model(m_table->Engine()).SetTrump(2);
    EXPECT_EQ(Frames(), "..g...") << "trumps named";

    Position(EnginePhase::Discarding, 4, 3);
    m_table->m_nTimer = TIMER_DISCARD;
    EXPECT_EQ(Frames(), "......") << "discards";
    Position(EnginePhase::Playing, 3, 3);
    m_table->m_nTimer = TIMER_PLAY;
    EXPECT_EQ(Frames(), "......") << "play";

    // The next deal: the last hand's high bidder is still on record but no longer marked.
    Position(EnginePhase::Dealing, 4, 3);
    EngineTestAccess::Model(m_table->Engine()).ResetHand();
    m_table->m_nTimer = TIMER_DEAL;
    EXPECT_EQ(Frames(), "......") << "next deal";
}

TEST_F(FrameColours, OnlySeatFramesAreColoured) {
    Position(EnginePhase::Bidding, 4, 4);
    const int others[] = {IDC_KITTY_FRAME, IDC_PLAY_AREA, ActionButtonId(4), BidBoxId(4), CardPictureId(4, 1)};
    for (int id : others) {
        Rgb colour;
        EXPECT_FALSE(m_table->QueryCtlColor(id, colour)) << id;
    }
}

}  // namespace
