/*
 * Checks how a seat judges the trick in front of it and which card is suggested when it cannot
 * win. The following cases lay out a trick, then ask for the winning card and whether the hand can
 * beat it. The suggesting cases build on that judgement: a hand that can win gets no suggestion,
 * another gets a low card to throw. The last tests call the finders behind such a choice directly.
 * Play goes down through the seats, with seat 4 after seat 1.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

// A trick and a hand, with the card expected to be winning and whether the hand holds a better
// one. A card needs to be a trump or of the led suit to win: against Qc with hearts as trumps, Kd
// and Ks do nothing, and Jc is one place too low.
struct FollowCase : NamedCase {
    u32 trumpSuit;
    Plays plays;  // the trick so far, in playing order
    u32 seat;     // the seat about to play
    const char* winning;
    const char* hand;
    bool canBeat;
    Plays previous = {};  // a whole trick played and ended first; its cards stay on the table
};

class Following : public testing::TestWithParam<FollowCase> {};

TEST_P(Following, WinningCardAndWhetherTheSeatCanBeatIt)
{
    const FollowCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    // The earlier trick is ended before the new one starts, so its cards are on the table but must
    // not be counted.
    if (!c.previous.empty()) {
        PlayTrick(game, c.previous);
        game.EndTrick();
    }
    PlayTrick(game, c.plays);
    GiveCards(game, c.seat, c.hand);
    EXPECT_EQ(game.GetWinningCard(c.seat), Card(c.winning));
    EXPECT_EQ(game.CanBeatTrick(c.seat), c.canBeat);
}

// Black trumps rank low cards first: against 2s at position 6, Js at 1 wins but 7s at 10 does not.
// In the last case 7s beats Kd; if the old Js still counted, it would be winning and nothing in
// the hand could beat it.
INSTANTIATE_TEST_SUITE_P(
    Tricks, Following,
    testing::Values(
        FollowCase{
            "HigherTrumpBeats", 3, {{3, "9d"}, {2, "Kd"}, {1, "2s"}}, 4, "2s", "Js 3d 8h", true},
        FollowCase{
            "LowerTrumpCannot", 3, {{3, "9d"}, {2, "Kd"}, {1, "2s"}}, 4, "2s", "7s Qd Ad", false},
        FollowCase{"HigherCardOfTheLedSuit", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Kc 2d", true},
        FollowCase{"TrumpBeatsTheLedSuit", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Jc 2h", true},
        FollowCase{"OtherSuitsNeverBeat", 2, {{1, "Qc"}, {4, "3c"}}, 3, "Qc", "Jc Kd Ks", false},
        FollowCase{"SecondToPlayFacesTheLead", 0, {{2, "Ah"}}, 1, "Ah", "Jc 2c", true},
        // Seat 1 has not played to this trick yet; its jack of trumps is left from the trick
        // before.
        FollowCase{"SeatsStillToPlayDoNotCount",
                   3,
                   {{4, "9d"}, {3, "Kd"}},
                   2,
                   "Kd",
                   "Qd 7s",
                   true,
                   {{1, "Js"}, {4, "5s"}, {3, "4c"}, {2, "6c"}}}),
    CaseName());

// The slot counts from 1, unlike the indexes the finders return, which leaves 0 free to mean no
// suggestion.
struct SuggestCase : NamedCase {
    u32 trumpSuit;
    Plays plays;  // the trick so far, in playing order
    u32 seat;     // the seat about to play
    const char* hand;
    u32 slot;  // 0: nothing pre-selected
};

class SuggestingAFollow : public testing::TestWithParam<SuggestCase> {};

// When trumps are led, the lowest trump is suggested unless it is special: Kd 2d Ad gives 2d, but
// a lone Jd gives 0. When another suit is led, its lowest card comes first, so against Kc the 3c
// goes before the lower-ranked 2d. Without that suit the lowest non-trump goes, and a trump only
// if there is nothing else, even a special one.
TEST_P(SuggestingAFollow, LowCardForASeatThatCannotWin)
{
    const SuggestCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    PlayTrick(game, c.plays);
    GiveCards(game, c.seat, c.hand);
    EXPECT_EQ(game.SuggestFollowSlot(c.seat), c.slot);
}

// Diamonds (red) trumps run 5 J Ah A K Q T..6 4 3 2; spades (black) 5 J Ah A K Q 2 3 4 6..T.
INSTANTIATE_TEST_SUITE_P(
    Tricks, SuggestingAFollow,
    testing::Values(
        SuggestCase{
            "TrumpLedSpecialLowestTrumpIsLeftToThePlayer", 1, {{1, "5d"}}, 4, "Kc Jd 9s", 0},
        SuggestCase{"TrumpLedSpecialAceOfHeartsToo", 1, {{1, "5d"}}, 4, "Jd Ah 9s", 0},
        SuggestCase{"TrumpLedLowestTrump", 1, {{1, "5d"}}, 4, "9c Kd 2d Ad 7s", 3},
        SuggestCase{"TrumpLedNoTrumpLowestNonTrump", 1, {{1, "5d"}}, 4, "Kc 9h 3s", 3},
        SuggestCase{"SuitLedLowestOfThatSuit", 3, {{1, "Kc"}}, 4, "Qc 3c 2d Kh", 2},
        SuggestCase{"SuitLedOnlyTrumpsLowestTrump", 3, {{1, "Kc"}, {4, "5s"}}, 3, "Js 2s 9s", 3},
        SuggestCase{
            "SuitLedASpecialLowestTrumpIsStillThrown", 3, {{1, "Kc"}, {4, "5s"}}, 3, "Js Ah", 2},
        SuggestCase{"SuitLedCannotFollowNoTrumpLowestNonTrump", 3, {{1, "Kc"}}, 4, "Qd 2h 9d", 2},
        SuggestCase{
            "SuitLedCannotFollowKeepsTheTrump", 3, {{1, "Kc"}, {4, "5s"}}, 3, "Qd 9s 2h", 3},
        SuggestCase{"CanBeatLeavesTheChoice", 3, {{1, "Kc"}}, 4, "2c 3s", 0}),
    CaseName());

TEST(SuggestingAFollow, SeatOutOfRangeGetsNothing)
{
    CPartnersGame game;
    game.SetTrump(3);
    // A card is led first, so that an empty table cannot be the reason for the 0.
    PlayTrick(game, {{1, "Kc"}});
    for (u32 seat : {0u, 7u, 0xFFFFFFFFu})
        EXPECT_EQ(game.SuggestFollowSlot(seat), 0u) << seat;
}

TEST(FollowFinders, LowestOffsuitComparesPositionsAcrossSuits)
{
    CPartnersGame game;
    game.SetTrump(2);
    // Positions are compared whatever the suit: Tc at 12 is lower than 2d and 9s, both at 11.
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
    // The arguments are a seat index from 0 and a suit. 2s is a spade, but spades are trumps here,
    // so asking for spades finds nothing, just as a suit without cards or a number that is no suit
    // does.
    EXPECT_EQ(game.FindLowestInSuit(3, 1), 1u);
    EXPECT_EQ(game.FindLowestInSuit(3, 3), NO_CARD);
    EXPECT_EQ(game.FindLowestInSuit(3, 2), NO_CARD);
    EXPECT_EQ(game.FindLowestInSuit(3, 9), NO_CARD);
}

}  // namespace
