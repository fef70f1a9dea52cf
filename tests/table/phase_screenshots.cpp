// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the table at the moments of a hand, written into the screenshot folder for a look.
#include "phase_fixture.h"

namespace {

// Plays one scripted hand through the phase fixture and has a picture of the table, or of the
// bidding prompt, checked at chosen moments. Some moments also name which bitmap a card control
// must show. The order matters: each picture depends on the bids, discards and plays before it.
class PhaseScreenshotTest : public PhaseFixture {
protected:
    void Save(CDialog& dialog, const std::string& name, const std::vector<ShownBitmap>& shown = {}) {
        ExpectScreenshot(dialog, "phase_" + name, shown);
    }

    static int Face(const char* card) { return IDB_CARD_FIRST + static_cast<int>(Card(card)); }

    // The seat's hand as the table shows it, face up or face down.
    std::vector<ShownBitmap> Hand(u32 seat, bool faceUp) {
        // Control ids count slots from 1, while the hand array counts seats and slots from 0. Face
        // up needs a card in each of the five slots, since the code is added straight to the first
        // card's id.
        std::vector<ShownBitmap> shown;
        for (u32 slot = 1; slot <= 5; ++slot) {
            const int face = IDB_CARD_FIRST + static_cast<int>(Game().m_nHand[seat - 1][slot - 1]);
            shown.push_back({CardPictureId(seat, slot), faceUp ? face : IDB_CARD_BACK});
        }
        return shown;
    }
};

TEST_F(PhaseScreenshotTest, HandFromBiddingToTheEndOfTheGame) {
    g_strPlayerName[0] = "Bexa";
    g_strPlayerName[2] = "Dasko";
    StackSuitedHands("Ks Qs");
    ScriptTrumps(3);
    m_bidFor = [this](const CBidDlg& prompt) {
        if (prompt.m_nSeat == 3) {
            std::vector<ShownBitmap> hands = Hand(3, true);
            const std::vector<ShownBitmap> hidden = Hand(4, false);
            hands.insert(hands.end(), hidden.begin(), hidden.end());
            Save(*m_table, "bidding_table", hands);
            Save(const_cast<CBidDlg&>(prompt), "bidding_prompt");
            return 20u;
        }
        // Seat 1 outbids seat 3, 25 to 20, so the kitty is seat 1's to discard from.
        return prompt.m_nSeat == 1 ? 25u : phase::kPass;
    };
    OpenTable();
    // A head start, so that this single hand can finish the game, as asserted below.
    Partners().m_nScore[0] = 100;
    EverybodyKeeps(3);
    ASSERT_EQ(m_table->Engine().Turn(), 1u);
    Save(*m_table, "discard_bidder_with_kitty",
         {{CardPictureId(0, 1), Face("8d")}, {CardPictureId(0, 2), Face("9d")}, {CardPictureId(0, 3), Face("Td")}});
    Discard("5s Js Ah");
    RunUntilWaiting();
    Play("5s");
    RunUntilWaiting();
    Save(*m_table, "play_turn_suggested", {{PlayedCardId(1), Face("5s")}});
    PlayOffered();
    // Two cards are already down, so the first pass makes three and the second completes the trick
    // of four.
    for (int follower = 0; follower < 2; ++follower) {
        RunUntilWaiting();
        PlayOffered();
        if (follower == 0) Save(*m_table, "trick_three_cards");
    }
    Save(*m_table, "trick_complete");
    PlayRestOfHand();
    ASSERT_TRUE(Game().m_bGameOver);
    Save(*m_table, "game_end");
}

}  // namespace
