// SPDX-License-Identifier: GPL-3.0-or-later
// Who wins once a side has 120: the bidding side if it has, else the side with the most points of
// those that have, and on equal points the side whose seat comes first in play after the dealer.
#include <gtest/gtest.h>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

struct GameEndCase : NamedCase {
    u32 players;
    u32 gameType;
    u32 dealer;
    u32 bidder;                  // bid 15
    i32 scoreBefore[kMaxSides];  // per side
    u32 tricks[kMaxSides];       // per side, 5 points each
    i32 winner;                  // -1: the game goes on
};

// Cutthroat with three seats plays 1, 3, 2: after dealer 1 comes seat 3, after dealer 3 seat 2.
const GameEndCase kCases[] = {
    {{"BidderOutWinsAnEqualScore"}, 3, 1, 1, 2, {115, 110, 0}, {2, 3, 0}, 1},
    {{"NonBidderOutAlone"}, 3, 1, 1, 2, {110, 0, 100}, {2, 0, 3}, 0},
    {{"TwoNonBiddersOutTheMostWins"}, 3, 1, 1, 1, {50, 110, 110}, {0, 2, 3}, 2},
    {{"TwoNonBiddersOutEqualFirstAfterDealer1"}, 3, 1, 1, 1, {50, 110, 115}, {2, 2, 1}, 2},
    {{"TwoNonBiddersOutEqualFirstAfterDealer3"}, 3, 1, 3, 1, {50, 110, 115}, {2, 2, 1}, 1},
    {{"NobodyOut"}, 3, 1, 1, 1, {50, 100, 110}, {2, 2, 1}, -1},
    {{"TeamsOfThreeNonBidderOut"}, 6, 3, 2, 2, {110, 60}, {2, 3}, 0},
    {{"TwoSidesBothOutBiddersWin"}, 4, 2, 1, 2, {115, 105}, {2, 3}, 1},
    {{"TeamsOfTwoSixSeatsEqualFirstAfterDealer5"}, 6, 2, 5, 3, {110, 115, 50}, {2, 1, 2}, 0},
};

class GameEnd : public testing::TestWithParam<GameEndCase> {};

TEST_P(GameEnd, TheWinnerIsTheBiddersOrElseTheMostOrElseTheFirstInPlay) {
    const GameEndCase& c = GetParam();
    CPartnersGame game(false, SeatPlanFor(c.players, c.gameType));
    game.m_nDealer = c.dealer;
    game.m_nWinningBidder = c.bidder;
    game.m_nWinningBid = 15;
    for (u32 side = 0; side < game.m_plan.sides; ++side) {
        game.m_nScore[side] = c.scoreBefore[side];
        game.m_nTricksWon[side] = c.tricks[side];
    }
    game.ScoreHand();
    EXPECT_EQ(game.m_bGameOver, c.winner >= 0);
    EXPECT_EQ(game.m_nWinningTeam, c.winner);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameEnd, testing::ValuesIn(kCases), CaseName());

}  // namespace
