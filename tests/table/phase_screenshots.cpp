// Pictures of the table at the moments of a hand, written into the screenshot folder for a look.
#include "phase_fixture.h"

namespace {

class PhaseScreenshotTest : public PhaseFixture {
protected:
    void Save(CDialog& dialog, const std::string& name) { ExpectScreenshot(dialog, "phase_" + name); }
};

TEST_F(PhaseScreenshotTest, HandFromBiddingToTheEndOfTheGame) {
    g_strPlayerName[0] = "Bexa";
    g_strPlayerName[2] = "Dasko";
    StackSuitedHands("Ks Qs");
    ScriptTrumps(3);
    m_bidFor = [this](const CBidDlg& prompt) {
        if (prompt.m_nSeat == 3) {
            Save(*m_table, "bidding_table");
            Save(const_cast<CBidDlg&>(prompt), "bidding_prompt");
            return 20u;
        }
        return prompt.m_nSeat == 1 ? 25u : phase::kPass;
    };
    OpenTable();
    Partners().m_nScore[0] = 100;
    EverybodyKeeps(3);
    ASSERT_EQ(m_table->m_nTurn, 1u);
    Save(*m_table, "discard_bidder_with_kitty");
    Discard("5s Js Ah");
    RunUntilWaiting();
    Play("5s");
    RunUntilWaiting();
    Save(*m_table, "play_turn_suggested");
    PlayOffered();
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
