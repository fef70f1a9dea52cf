/*
 * Checks how a finished hand turns into points, sets, thirties and, in the end, a winner. Two
 * tables write a hand's outcome straight into the game and call ScoreHand, so that each row tests
 * scoring without playing cards. The last test goes through PlayTrick and EndTrick instead, where
 * the fifth trick brings on the scoring, and plays a second hand to show that the first leaves
 * only its totals behind.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "model/partners_game.h"
#include "model/settings.h"
#include "test_support.h"

namespace {

constexpr int kNobody = -1;

// One hand's outcome as the tricks leave it, scored directly.
struct HandOutcome {
    // Seats 1 and 3 are team 0, seats 2 and 4 team 1.
    u32 bidder;
    i32 bid;
    u32 tricks0;
    u32 tricks1;
    int bestCardTeam;  // the team that took the hand's highest trump, or kNobody
    bool doubleShoots;
    // Matters only with double shoots, where it sets how many sets a failed contract books.
    u32 bidCount;
};

// Fills in what the bidding and five tricks would have left, then scores. Scores already in the
// game are kept, so a caller sets them beforehand.
void Score(CPartnersGame& game, const HandOutcome& hand)
{
    game.m_bDoubleShoots = hand.doubleShoots;
    game.m_nWinningBidder = hand.bidder;
    game.m_nWinningBid = hand.bid;
    game.m_nBidCount = hand.bidCount;
    game.m_nTricksWon[0] = hand.tricks0;
    game.m_nTricksWon[1] = hand.tricks1;
    // The hand's entry and the winning team's entry must hold the same card; with kNobody all
    // three entries are NO_CARD.
    game.m_nBestCard = hand.bestCardTeam == kNobody ? NO_CARD : Card("Jc");
    game.m_nTeamBestCard[0] = hand.bestCardTeam == 0 ? Card("Jc") : NO_CARD;
    game.m_nTeamBestCard[1] = hand.bestCardTeam == 1 ? Card("Jc") : NO_CARD;
    game.ScoreHand();
}

class Scoring : public testing::Test {
protected:
    // The settings are globals and outlive the fixture, while the game is made anew for each test.
    void TearDown() override { ResetSettings(); }
    CPartnersGame game;
};

struct ScoreCase : NamedCase {
    HandOutcome hand;
    i32 points0, points1;
    u32 sets0, sets1;
    u32 thirties0, thirties1;
};

class HandScoring : public Scoring, public testing::WithParamInterface<ScoreCase> {};

TEST_P(HandScoring, PointsContractsSetsAndThirties)
{
    const ScoreCase& c = GetParam();
    // Unequal scores show up a mix-up of the teams, and both are low enough that even 30 points
    // cannot end the game.
    game.m_nScore[0] = 40;
    game.m_nScore[1] = 25;
    Score(game, c.hand);
    EXPECT_EQ(game.GetHandPoints(0), c.points0);
    EXPECT_EQ(game.GetHandPoints(1), c.points1);
    EXPECT_EQ(game.GetScore(0), 40 + c.points0);
    EXPECT_EQ(game.GetScore(1), 25 + c.points1);
    EXPECT_EQ(game.GetSets(0), c.sets0);
    EXPECT_EQ(game.GetSets(1), c.sets1);
    EXPECT_EQ(game.GetThirties(0), c.thirties0);
    EXPECT_EQ(game.GetThirties(1), c.thirties1);
    EXPECT_EQ(game.m_nHandsPlayed, 1u);
    EXPECT_FALSE(game.m_bGameOver);
}

// A trick is worth 5 and the highest trump 5 more: 3 tricks with the best card give 20, 2 tricks
// without it 10. A bidding side that falls short loses its bid, as with 15 points against 25,
// while the other side keeps what it took. With double shoots a set books bidCount sets, 3 for
// three bids, but still one when bidCount is 0. Five tricks without a trump make only 25, so a bid
// of 30 is lost.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandScoring,
    testing::Values(
        ScoreCase{"BidderMakesTwenty", {1, 20, 3, 2, 0, false, 2}, 20, 10, 0, 0, 0, 0},
        ScoreCase{"BidderMakesExactlyTheBid", {3, 15, 2, 3, 0, false, 1}, 15, 15, 0, 0, 0, 0},
        ScoreCase{"BidderSetLosesTheBid", {2, 25, 2, 3, 0, false, 3}, 15, -25, 0, 1, 0, 0},
        ScoreCase{"DoubleShootsBooksOneSetPerBid", {2, 25, 2, 3, 0, true, 3}, 15, -25, 0, 3, 0, 0},
        ScoreCase{"DoubleShootsBaggedDealerStillBooksOne",
                  {4, 15, 4, 1, 0, true, 0},
                  25,
                  -15,
                  0,
                  1,
                  0,
                  0},
        ScoreCase{"SweepIsAThirty", {1, 30, 5, 0, 0, false, 1}, 30, 0, 0, 0, 1, 0},
        ScoreCase{"NonBidderSweepIsAThirtyToo", {2, 15, 5, 0, 0, false, 1}, 30, -15, 0, 1, 1, 0},
        ScoreCase{
            "NoTrumpWonGivesNobodyTheFive", {3, 15, 3, 2, kNobody, false, 1}, 15, 10, 0, 0, 0, 0},
        ScoreCase{"AllTricksWithoutATrumpFallShortOfThirty",
                  {1, 30, 5, 0, kNobody, false, 1},
                  -30,
                  0,
                  1,
                  0,
                  0,
                  0}),
    CaseName());

struct EndCase : NamedCase {
    i32 score0, score1;
    HandOutcome hand;
    bool gameOver;
    i32 winningTeam;
};

class GameEnd : public Scoring, public testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, FirstTo120WinsAndTheBidderBreaksATie)
{
    const EndCase& c = GetParam();
    game.m_nScore[0] = c.score0;
    game.m_nScore[1] = c.score1;
    Score(game, c.hand);
    EXPECT_EQ(game.m_bGameOver, c.gameOver);
    EXPECT_EQ(game.m_nWinningTeam, c.winningTeam);
}

// In the first row both sides make 15: team 0 gets to 125 and team 1 to 120, yet team 1 wins
// because seat 2 bid. In the row with the set bidder, team 0 reaches 138 while team 1 drops from
// 110 to 85, so no tie arises. A game that goes on has -1 as its winning team.
INSTANTIATE_TEST_SUITE_P(
    Scores, GameEnd,
    testing::Values(
        EndCase{"BothReachBidderTeamOneWins", 110, 105, {2, 15, 2, 3, 0, false, 1}, true, 1},
        EndCase{"BothReachBidderTeamZeroWins", 110, 105, {1, 15, 2, 3, 0, false, 1}, true, 0},
        EndCase{"ReachingAloneWinsWhoeverBid", 115, 50, {4, 15, 2, 3, kNobody, false, 1}, true, 0},
        EndCase{"TeamOneAloneAtExactly120", 60, 105, {2, 15, 2, 3, 0, false, 1}, true, 1},
        EndCase{"BidderSetWhileTheOtherSideReaches", 118, 110, {2, 25, 3, 2, 0, false, 1}, true, 0},
        EndCase{"NeitherReaches", 90, 90, {1, 15, 3, 2, 0, false, 1}, false, -1}),
    CaseName());

// The five points for the best card come from the tricks of the hand being scored.
TEST_F(Scoring, BestCardPointsComeFromThisHandsTricks)
{
    game.SetTrump(0);
    game.m_nWinningBidder = 2;
    game.m_nWinningBid = 15;
    // Hand 1: team 0 wins a trick with the five of clubs.
    PlayTrick(game, {{1, "5c"}, {4, "2c"}, {3, "7h"}, {2, "8h"}});
    game.EndTrick();
    // Together with the trick just won this makes 1 + 3 = 4, so the next EndTrick closes the fifth
    // trick and scores the hand.
    game.m_nTricksPlayed = 4;  // three more tricks without a trump, won by team 1
    game.m_nTricksWon[1] = 3;
    PlayTrick(game, {{2, "9d"}, {1, "2d"}, {4, "3d"}, {3, "4d"}});
    game.EndTrick();
    EXPECT_EQ(game.GetHandPoints(0), 10);  // one trick and the best card
    EXPECT_EQ(game.GetHandPoints(1), 20);
    // Scoring leaves the entries for the table's Tricks boxes.
    bool topTrump = false;
    // The flag starts out false, so the check passes only if the call sets it.
    game.GetTeamTricks(1, topTrump);
    EXPECT_TRUE(topTrump);

    // Hand 2: the reset forgets hand 1's best card; no trump wins a trick, so nobody gets the five.
    game.ResetHand();
    game.ClearHands();
    EXPECT_EQ(game.m_nTeamBestCard[0], NO_CARD);
    EXPECT_EQ(game.m_nTeamBestCard[1], NO_CARD);
    game.SetTrump(3);
    game.m_nWinningBidder = 2;
    game.m_nWinningBid = 15;
    game.m_nTricksPlayed = 4;
    game.m_nTricksWon[0] = 2;
    game.m_nTricksWon[1] = 2;
    // Seat 4 wins with the king, which gives team 1 its third trick: 15 points, just enough for
    // the bid.
    PlayTrick(game, {{4, "Kd"}, {3, "2d"}, {2, "3d"}, {1, "4d"}});
    game.EndTrick();
    EXPECT_EQ(game.GetHandPoints(0), 10);
    EXPECT_EQ(game.GetHandPoints(1), 15);
    // Totals over both hands: 10 + 10 and 20 + 15.
    EXPECT_EQ(game.GetScore(0), 20);
    EXPECT_EQ(game.GetScore(1), 35);
    EXPECT_EQ(game.m_nHandsPlayed, 2u);
}

}  // namespace
