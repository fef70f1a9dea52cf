/*
 * Checks the rules of a four-seat partners game: the order of play, the teams, the ranking of
 * cards and the bookkeeping at the end of a trick. The trick tests set trumps first, feed four
 * cards through PlayTrick, then call EndTrick and read the game's public counters. Suits are
 * numbered as Card numbers them, so trumps 0 to 3 are clubs, diamonds, hearts and spades.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <utility>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

TEST(PartnersGame, SeatsPlayOneFourThreeTwo)
{
    CPartnersGame game;
    // A number outside 1 to 4 is followed by seat 1.
    const std::pair<u32, u32> next[] = {{1, 4}, {4, 3}, {3, 2}, {2, 1}, {0, 1}, {5, 1}, {99, 1}};
    for (const auto& [seat, after] : next)
        EXPECT_EQ(game.NextSeat(seat), after) << seat;
}

TEST(PartnersGame, TeamsPartnersAndTeamSeats)
{
    CPartnersGame game;
    const std::pair<u32, u32> teams[] = {{1, 0}, {3, 0}, {2, 1}, {4, 1}, {0, 1}, {5, 1}, {77, 1}};
    for (const auto& [seat, team] : teams)
        EXPECT_EQ(game.GetTeam(seat), team) << seat;
    const std::pair<u32, u32> partners[] = {{1, 3}, {3, 1}, {2, 4}, {4, 2}, {0, 0}, {5, 0}};
    for (const auto& [seat, partner] : partners) {
        // Starts at 99, so the zero checked below must have been written by GetPartner.
        u32 second = 99;
        EXPECT_EQ(game.GetPartner(seat, second), partner) << seat;
        EXPECT_EQ(second, 0u);
    }
    EXPECT_EQ(game.GetTeamSeat(0, 0), 1u);
    EXPECT_EQ(game.GetTeamSeat(0, 1), 3u);
    EXPECT_EQ(game.GetTeamSeat(1, 0), 2u);
    EXPECT_EQ(game.GetTeamSeat(1, 1), 4u);
    // Arguments past the end answer like the last team and its last seat.
    EXPECT_EQ(game.GetTeamSeat(5, 7), 4u);
    EXPECT_EQ(game.GetPlayerCount(), 4u);
    EXPECT_EQ(game.GetTeamCount(), 2u);
}

TEST(PartnersGame, TeamQueriesOutOfRangeAnswerZero)
{
    CPartnersGame game;
    // Non-zero values for team 1 make a query fail if it falls back to that team instead of
    // answering zero.
    game.m_nScore[0] = game.m_nScore[1] = 50;
    game.m_nThirties[1] = game.m_nSets[1] = 2;
    game.m_nHandPoints[1] = 5;
    for (u32 team : {2u, 3u, 0xFFFFFFFFu}) {
        EXPECT_EQ(game.GetScore(team), 0);
        EXPECT_EQ(game.GetHandPoints(team), 0);
        EXPECT_EQ(game.GetThirties(team), 0u);
        EXPECT_EQ(game.GetSets(team), 0u);
    }
}

struct BeatsCase {
    const char* card;
    const char* best;
    u32 trumpSuit;
    bool beats;
};

TEST(PartnersGame, BeatsFollowsTheRankingOfTrumpsAndOfTheLedSuit)
{
    const BeatsCase cases[] = {
        {"2d", "Kc", 1, true},                          // any trump beats a non-trump
        {"Td", "2d", 1, true},                          // red trumps: ten above two
        {"2c", "Tc", 0, true},                          // black trumps: two above ten
        {"Ah", "2c", 0, true},                          // ace of hearts third of every trump row
        {"Ah", "Jc", 0, false}, {"Kd", "9d", 3, true},  // same suit, off-suit order
        {"Kh", "9d", 3, false},                         // a card of another suit never wins
        {"Ad", "2d", 3, false},                         // the ace of diamonds is the lowest diamond
        {"Kc", "2s", 3, false},                         // a non-trump never beats a trump
        {"2s", "--", 3, true},                          // against no card yet a trump wins,
        {"Kd", "--", 3, false},                         // a non-trump does not
    };
    for (const BeatsCase& c : cases)
        EXPECT_EQ(CGame::Beats(Card(c.card), Card(c.best), c.trumpSuit), c.beats)
            << c.card << " vs " << c.best;
}

// The plays stand in playing order, so the first one is the led card.
struct TrickCase {
    u32 trumpSuit;
    Plays plays;
    u32 winner;
    const char* bestCard;  // m_nBestCard afterwards, from a hand that had none
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TrickCase& c, std::ostream* os)
{
    *os << "won by seat " << c.winner;
}

class TrickWinner : public testing::TestWithParam<TrickCase> {};

TEST_P(TrickWinner, IsTheSeatOfTheHighestCard)
{
    const TrickCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    PlayTrick(game, c.plays);
    // A failed check ends the test here, so EndTrick is not asked to judge an unfinished trick.
    ASSERT_TRUE(game.IsTrickComplete());
    EXPECT_EQ(game.EndTrick(), c.winner);
    EXPECT_EQ(game.m_nTricksPlayed, 1u);
    EXPECT_EQ(game.m_nCardsInTrick, 0u);
    EXPECT_EQ(game.m_nTricksWon[game.GetTeam(c.winner)], 1u);
    // Teams are 0 and 1, so one minus the winner's team is the other team.
    EXPECT_EQ(game.m_nTricksWon[1 - game.GetTeam(c.winner)], 0u);
    EXPECT_EQ(game.m_nBestCard, Card(c.bestCard));
    EXPECT_EQ(game.m_nLedCard, Card(c.plays.front().second));  // the table resets it
}

// In the first case 2c trumps the led diamonds, then Ah, a trump in every suit, beats 2c, so seat
// 3 wins. In the second no trump falls, Kh is not of the led suit and 2d is below 9d, so seat 1
// wins and there is no best card. In the last, Kc beats the black ace, which ranks below the king
// when clubs are not trumps.
INSTANTIATE_TEST_SUITE_P(
    Tricks, TrickWinner,
    testing::Values(TrickCase{0, {{2, "7d"}, {1, "Kd"}, {4, "2c"}, {3, "Ah"}}, 3, "Ah"},
                    TrickCase{3, {{1, "9d"}, {4, "Kh"}, {3, "3c"}, {2, "2d"}}, 1, "--"},
                    TrickCase{1, {{1, "Kc"}, {4, "2d"}, {3, "Td"}, {2, "3c"}}, 3, "Td"},
                    TrickCase{2, {{4, "2h"}, {3, "Ah"}, {2, "5h"}, {1, "Jh"}}, 2, "5h"},
                    TrickCase{3, {{3, "Qc"}, {2, "Kc"}, {1, "Ac"}, {4, "Tc"}}, 2, "--"}));

TEST(PartnersGame, HandsBestCardIsTheHighestTrumpThatWonATrick)
{
    CPartnersGame game;
    game.SetTrump(0);
    PlayTrick(game, {{1, "5c"}, {4, "2c"}, {3, "7h"}, {2, "8h"}});
    EXPECT_EQ(game.EndTrick(), 1u);
    EXPECT_EQ(game.m_nTeamBestCard[0], Card("5c"));
    EXPECT_EQ(game.m_nTeamBestCard[1], NO_CARD);
    bool topTrump = false;
    // GetTeamTricks takes a seat, not a team: seat 3 is credited with the trick its partner, seat
    // 1, won.
    EXPECT_EQ(game.GetTeamTricks(3, topTrump), 1u);
    EXPECT_TRUE(topTrump);
    EXPECT_EQ(game.GetTeamTricks(2, topTrump), 0u);
    EXPECT_FALSE(topTrump);

    // A lower trump winning later leaves the best card where it is.
    PlayTrick(game, {{1, "9d"}, {4, "Ah"}, {3, "Kd"}, {2, "2d"}});
    EXPECT_EQ(game.EndTrick(), 4u);
    EXPECT_EQ(game.m_nBestCard, Card("5c"));
    EXPECT_EQ(game.m_nTeamBestCard[0], Card("5c"));
    EXPECT_EQ(game.m_nTeamBestCard[1], NO_CARD);
}

TEST(PartnersGame, TopTrumpMarksOnlyTheFiveOfTrumps)
{
    CPartnersGame game;
    game.SetTrump(0);
    PlayTrick(game, {{2, "Jc"}, {1, "2c"}, {4, "7h"}, {3, "8h"}});
    EXPECT_EQ(game.EndTrick(), 2u);
    // Starts true, so the check below proves that the call clears it.
    bool topTrump = true;
    game.GetTeamTricks(4, topTrump);
    EXPECT_FALSE(topTrump);  // the jack is not the five
    PlayTrick(game, {{2, "3d"}, {1, "5c"}, {4, "7d"}, {3, "8d"}});
    EXPECT_EQ(game.EndTrick(), 1u);
    // The best card belongs to one team at a time: 5c beats Jc, so team 1 loses its entry when
    // team 0 wins with the five.
    EXPECT_EQ(game.m_nTeamBestCard[1], NO_CARD);
    game.GetTeamTricks(1, topTrump);
    EXPECT_TRUE(topTrump);
}

}  // namespace
