// SPDX-License-Identifier: GPL-3.0-or-later
// The end of each trick, the hand's result in the log and the score list, and the game's end.
#include "phase_fixture.h"
#include "shown_names.h"

namespace {

// Every test here begins with OpenStackedTable and then plays a trick or a whole hand through the
// fixture. PlaySpadesHand gives a fixed result that the score tests build on: side 1 takes four
// tricks and the best trump for 25 points, side 2 the last trick for 5.
class HandResultTest : public PhaseFixture {
protected:
    // Hands, bids and trumps are scripted before the table opens, so the deal finds them in place.
    // With an empty bid map the dealer, seat 1, is bagged and leads. EverybodyKeeps ends the
    // discards without a draw, so the hands played are the stacked ones.
    void OpenStackedTable(std::map<u32, u32> bids, u32 trumps) {
        StackSuitedHands();
        ScriptBids(bids);
        ScriptTrumps(trumps);
        OpenTable();
        EverybodyKeeps();
    }

    // Seat 1 leads its spades from the top and then Tc; the others play what is offered.
    void PlaySpadesHand() {
        // Four leads are trumps that the other hands cannot beat; Tc then loses to seat 4's clubs.
        // The order matters, because seat 1 must win each trick to lead the next.
        for (const char* lead : {"5s", "Js", "Ah", "As", "Tc"}) {
            RunUntilWaiting();
            // In a void helper ASSERT_EQ returns from the helper, not from the test, so the
            // calling test still runs its own checks after a failure here.
            ASSERT_EQ(m_table->Engine().Turn(), 1u);
            Play(lead);
            for (int follower = 0; follower < 3; ++follower) {
                RunUntilWaiting();
                PlayOffered();
            }
        }
    }

    std::vector<std::string> LogFrom(const std::string& first) const {
        const std::vector<std::string> lines = Log();
        // Takes the first match. If the line was never logged, the iterator is the end and the
        // result is an empty vector, so the comparison fails instead of crashing.
        const auto it = std::find(lines.begin(), lines.end(), first);
        return std::vector<std::string>(it, lines.end());
    }
};

TEST_F(HandResultTest, TricksBoxesShowTheSidesTricksAndTheFiveOfTrumps) {
    OpenStackedTable({}, 3);
    RunUntilWaiting();
    Play("5s");
    for (int follower = 0; follower < 3; ++follower) {
        RunUntilWaiting();
        PlayOffered();
    }
    // The trick is settled as its last card is played, but the winner's turn is announced by the
    // next timer step. That is why the last log line is checked both before and after Tick.
    EXPECT_EQ(Log().back(), "Trick won by Player 1");
    // Partners share the count, so seats 1 and 3 show the same text. The H is there because this
    // trick held the five of trumps.
    EXPECT_EQ(m_table->GetDlgItemText(TricksBoxId(1)), "1 + H");
    EXPECT_EQ(m_table->GetDlgItemText(TricksBoxId(3)), "1 + H");
    EXPECT_EQ(m_table->GetDlgItemText(TricksBoxId(2)), "");
    for (u32 seat = 1; seat <= 4; ++seat) EXPECT_EQ(m_table->GetPictureBitmap(PlayedCardId(seat)), IDB_CARD_BLANK);
    EXPECT_EQ(Game().m_nLedCard, NO_CARD);
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    Tick();
    EXPECT_EQ(Log().back(), "Player 1's turn to play");
}

TEST_F(HandResultTest, MadeBidScoresBothSidesAndDealsTheNextHand) {
    OpenStackedTable({}, 3);
    PlaySpadesHand();
    // Five points a trick: side 1 has 4 x 5 = 20 plus 5 for the best trump, side 2 has 1 x 5. Seat
    // 4 wins only the fifth trick, so the first match for its line is the end of the hand.
    const std::vector<std::string> expected = {"Trick won by Player 4", "Hand result:", "Team 1 : 25", "Team 2 : 5",
                                               "Current score:",        "Team 1 : 25",  "Team 2 : 5"};
    EXPECT_EQ(LogFrom("Trick won by Player 4"), expected);
    // Row 0 is the heading, row 1 this hand. Both numbers in a cell agree because both sides
    // started from zero.
    EXPECT_EQ(m_table->m_lcScores.GetItemCount(), 2);
    EXPECT_EQ(m_table->m_lcScores.GetItemText(1, 0), "25 - 25");
    EXPECT_EQ(m_table->m_lcScores.GetItemText(1, 1), "5 - 5");
    // The next hand: seat 4 deals, the boxes are cleared.
    EXPECT_EQ(ArmedStep(), TIMER_DEAL);
    // Deal and turn go round by falling seat number: after dealer 1 comes 4, and the first turn
    // falls to 3.
    EXPECT_EQ(m_table->Engine().Dealer(), 4u);
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
    EXPECT_EQ(m_table->GetDlgItemText(TricksBoxId(1)), "");
    EXPECT_EQ(m_table->GetDlgItemText(BidBoxId(1)), "");
    EXPECT_FALSE(InPlay(*m_table));
    EXPECT_TRUE(m_table->IsControlShown(IDC_KITTY_FRAME));
    // All six panels are reset, including the two that have no player in a game of four.
    for (u32 seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(m_table->GetDlgItemText(ActionButtonId(seat)), "&Discard") << seat;
        for (u32 slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(m_table->GetDlgItemText(KeepLabelId(seat, slot)), "Keep") << seat;
    }
    for (u32 seat = 1; seat <= 4; ++seat) EXPECT_FALSE(m_table->IsControlShown(PlayedCardId(seat))) << seat;
    for (u32 slot = 1; slot <= 3; ++slot) EXPECT_EQ(m_table->GetPictureBitmap(CardPictureId(0, slot)), IDB_CARD_BLANK);
}

TEST_F(HandResultTest, AFollowerThatWinsTheTrickLeadsTheNext) {
    OpenStackedTable({}, 3);
    RunUntilWaiting();
    Play("Tc");
    RunUntilWaiting();
    // One scripted reply and two offered ones make up the three followers.
    Play("Kc");  // seat 4 follows suit and wins
    for (int follower = 0; follower < 2; ++follower) {
        RunUntilWaiting();
        PlayOffered();
    }
    EXPECT_EQ(Log().back(), "Trick won by Player 4");
    Tick();
    EXPECT_EQ(m_table->Engine().Turn(), 4u);
    EXPECT_EQ(Log().back(), "Player 4's turn to play");
}

TEST_F(HandResultTest, TheBidderLeadsTheFirstTrick) {
    // Without the bid the dealer, seat 1, would lead, so a turn at seat 3 can only come from
    // bidding.
    OpenStackedTable({{3, 20}}, 1);
    RunUntilWaiting();
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
    EXPECT_EQ(Log().back(), "Player 3's turn to play");
    EXPECT_TRUE(m_table->IsControlShown(ActionButtonId(3)));
}

TEST_F(HandResultTest, SideSetBackShowsItsBidInParentheses) {
    // Seat 4 bids 30 with diamonds trumps, which all sit with the other side.
    OpenStackedTable({{4, 30}}, 1);
    PlayRestOfHand();
    EXPECT_TRUE(LogHas("Team 1 : 30"));
    // Once under the hand's result and once under the current score, as the side started from
    // zero. The other side takes all five tricks and the best trump: 5 x 5 + 5 = 30.
    EXPECT_EQ(LogCount("Team 2 : (30)"), 2);
    EXPECT_EQ(m_table->m_lcScores.GetItemText(1, 0), "30 - 30");
    EXPECT_EQ(m_table->m_lcScores.GetItemText(1, 1), "(30) - (30)");
    EXPECT_EQ(m_table->m_lcScores.GetItemText(0, 0), "T");
    EXPECT_EQ(m_table->m_lcScores.GetItemText(0, 1), "S");
}

TEST_F(HandResultTest, BothSidesOnTheGreen) {
    OpenStackedTable({}, 3);
    // Set after the discards and before the first trick, so the hand's points are added on top: 90
    // + 25 = 115 and 90 + 5 = 95. Neither total ends the game, hence the deal armed below.
    Partners().m_nScore[0] = 90;
    Partners().m_nScore[1] = 90;
    PlaySpadesHand();
    const std::vector<std::string> expected = {"Current score:",        "Team 1 : 115",
                                               "Team 2 : 95",           "Team 1  on the green!",
                                               "Team 2  on the green!", "Bidder goes out or up!!"};
    EXPECT_EQ(LogFrom("Current score:"), expected);
    EXPECT_EQ(ArmedStep(), TIMER_DEAL);
}

TEST_F(HandResultTest, OneSideOnTheGreen) {
    OpenStackedTable({}, 3);
    // 70 + 25 = 95 puts side 1 on the green, while side 2 has 0 + 5. The line about the bidder
    // needs both sides there.
    Partners().m_nScore[0] = 70;
    PlaySpadesHand();
    EXPECT_TRUE(LogHas("Team 1  on the green!"));
    EXPECT_FALSE(LogHas("Team 2  on the green!"));
    EXPECT_FALSE(LogHas("Bidder goes out or up!!"));
}

// The ending must match the log exactly from "Current score:" to its last line, so a surplus line
// fails the case too. A gameType is the number of seats on a side; gameType times sides must be
// four, since PlaySpadesHand plays three followers to each lead.
struct GameEndCase : NamedCase {
    u32 gameType;
    u32 sides;
    u32 loserSets;
    u32 winnerThirties;
    std::vector<std::string> ending;
};
// Names the case in test listings instead of dumping its bytes.

class GameEndTest : public HandResultTest, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, WinnerIsAnnouncedWithSetsAndThirties) {
    const GameEndCase& c = GetParam();
    g_nGameType = c.gameType;
    g_nSides = c.sides;
    g_strPlayerName[0] = "Bexa";
    g_strPlayerName[1] = "Corvella";
    OpenStackedTable({}, 3);
    // Side 1 reaches 100 + 25 = 125 and wins. With two teams side 2 gets the last trick, 105; with
    // four single players seat 2 stays at 100 and the 5 goes to seat 4.
    Partners().m_nScore[0] = 100;
    Partners().m_nScore[1] = 100;
    Partners().m_nSets[1] = c.loserSets;
    Partners().m_nThirties[0] = c.winnerThirties;
    PlaySpadesHand();
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_EQ(LogFrom("Current score:"), c.ending);
    EXPECT_TRUE(StepTimers().empty());
    const std::vector<std::string> log = Log();
    // Far more time than one step needs: a timer left running would add to the log or deal a new
    // hand.
    ManualClock::Advance(20 * kStepPeriodMs);
    m_table->OnActionButton(m_table->Engine().Turn());  // no turn waits any more
    EXPECT_EQ(Log(), log);
    EXPECT_TRUE(StepTimers().empty());
    // The play layout stays on screen, where a further hand would have brought the kitty back.
    EXPECT_TRUE(InPlay(*m_table));
    for (u32 seat = 1; seat <= 6; ++seat) EXPECT_FALSE(m_table->IsControlShown(ActionButtonId(seat)));
    // Every side has its column's row.
    for (int column = 0; column < static_cast<int>(c.sides); ++column)
        EXPECT_NE(m_table->m_lcScores.GetItemText(1, column), "");
}

// Losers get their line even with 0 sets, whereas the line for thirties appears only when the
// winner has some.
INSTANTIATE_TEST_SUITE_P(
    Endings, GameEndTest,
    ::testing::Values(GameEndCase{"CutthroatOfFour",
                                  1,
                                  4,
                                  0,
                                  0,
                                  {"Current score:", Shown("[Bexa]: 125"), Shown("[Corvella]: 100"), "Player 3: 0",
                                   "Player 4: 5", Shown("Winner is [Bexa]!!"), Shown("[Corvella] owe for 0 sets"),
                                   "Player 3 owe for 0 sets", "Player 4 owe for 0 sets"}},
                      GameEndCase{"NoSetsNoThirties",
                                  2,
                                  2,
                                  0,
                                  0,
                                  {"Current score:", "Team 1 : 125", "Team 2 : 105", "Winners are Team 1 !!",
                                   "Team 2  owe for 0 sets"}},
                      GameEndCase{"SetsAndThirties",
                                  2,
                                  2,
                                  3,
                                  2,
                                  {"Current score:", "Team 1 : 125", "Team 2 : 105", "Winners are Team 1 !!",
                                   "Team 2  owe for 3 sets", "Team 1  collect for 2 30s"}}),
    CaseName());

}  // namespace
