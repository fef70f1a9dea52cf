#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

using Plays = std::vector<std::pair<u32, const char*>>;

struct FollowCase {
    const char* name;
    u32 trumpSuit;
    Plays plays;  // the trick so far, in playing order
    u32 seat;     // the seat about to play
    const char* winning;
    const char* hand;
    bool canBeat;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class Following : public testing::TestWithParam<FollowCase> {};

TEST_P(Following, WinningCardAndWhetherTheSeatCanBeatIt)
{
    const FollowCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    for (const auto& [seat, card] : c.plays)
        game.PlayCard(seat, 1, Card(card));
    GiveCards(game, c.seat, c.hand);
    EXPECT_EQ(game.GetWinningCard(c.seat), Card(c.winning));
    EXPECT_EQ(game.CanBeatTrick(c.seat), c.canBeat);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, Following,
    testing::Values(
        FollowCase{"HigherTrumpBeats", 3, {{3, "9d"}, {2, "Kd"}, {1, "2s"}}, 4, "2s", "Js 3d 8h", true},
        FollowCase{"LowerTrumpCannot", 3, {{3, "9d"}, {2, "Kd"}, {1, "2s"}}, 4, "2s", "7s Qd Ad", false},
        FollowCase{"HigherCardOfTheLedSuit", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Kc 2d", true},
        FollowCase{"TrumpBeatsTheLedSuit", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Jc 2h", true},
        FollowCase{"OtherSuitsNeverBeat", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Jc Kd Ks", false},
        FollowCase{"SecondToPlayFacesTheLead", 0, {{2, "Ah"}}, 1, "Ah", "Jc 2c", true}),
    [](const testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST(FollowFinders, LowestOffsuitComparesPositionsAcrossSuits)
{
    CPartnersGame game;
    game.SetTrump(2);
    GiveCards(game, 1, "Kc 2d Tc 9s Jd");
    EXPECT_EQ(game.FindLowestOffsuit(0), 2u);
    GiveCards(game, 2, "Ad Kc Tc 2h Ah");  // Ad and Tc both at 12: the earlier slot
    EXPECT_EQ(game.FindLowestOffsuit(1), 0u);
    GiveCards(game, 3, "5h Ah 2h -- Kh");
    EXPECT_EQ(game.FindLowestOffsuit(2), NO_CARD);
}

TEST(FollowFinders, LowestInSuitIgnoresTrumps)
{
    CPartnersGame game;
    game.SetTrump(3);
    GiveCards(game, 4, "Kd 4d Ac 2s Qd");
    EXPECT_EQ(game.FindLowestInSuit(3, 1), 1u);
    EXPECT_EQ(game.FindLowestInSuit(3, 3), NO_CARD);
    EXPECT_EQ(game.FindLowestInSuit(3, 2), NO_CARD);
    EXPECT_EQ(game.FindLowestInSuit(3, 9), NO_CARD);
}

}  // namespace
