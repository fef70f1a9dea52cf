/*
 * Checks which cards a seat holds on to before the draw, and the finders that pick single cards
 * for that choice. Each discard case names trumps, fills seat 4 and the kitty, runs ChooseDiscards
 * and compares the keep flags with strings of 0 and 1 in slot order. The finder tests call the
 * search functions directly; these take a seat index from 0 and return a slot index from 0, or
 * NO_CARD when nothing fits.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

// Suits are numbered clubs 0 to spades 3. In the card lists "--" is an empty slot, and in the keep
// strings the first digit belongs to slot 1.
struct DiscardCase : NamedCase {
    u32 trumpSuit;
    bool isBidder;
    const char* hand;
    const char* kitty;
    const char* keep;
    const char* kittyKeep;
};

class Discards : public testing::TestWithParam<DiscardCase> {};

TEST_P(Discards, KeepTrumpsAndAHighCardWhereTrumpsAreFew)
{
    const DiscardCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    GiveCards(game, 4, c.hand);
    GiveCards(game, 0, c.kitty);
    game.ChooseDiscards(4, c.isBidder);
    EXPECT_EQ(Flags(game.m_bKeep[3], 5), c.keep);
    EXPECT_EQ(Flags(game.m_bKittyKeep, 3), c.kittyKeep);
    // IsKept counts seats and slots from 1 and reads the kitty as seat 0, so it must agree with
    // the arrays, which count from 0.
    for (u32 slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(game.IsKept(4, slot), c.keep[slot - 1] == '1');
    for (u32 slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(game.IsKept(0, slot), c.kittyKeep[slot - 1] == '1');
}

// A bidder counts trumps in hand and kitty together. With seven clubs, 5c Jc Ac 7c 9c and Kc 2c,
// it lets go 7c and 9c, at positions 10 and 12, to come down to five. Only the hand gives cards
// up: with five diamonds in hand and 2d 3d in the kitty, Kd and Qd go although they rank higher.
// With four trumps a king fills the fifth place, the hand's before the kitty's; a non-bidder with
// four keeps no king.
INSTANTIATE_TEST_SUITE_P(
    Seats, Discards,
    testing::Values(DiscardCase{"NonBidderKeepsItsTrumps", 0, false, "2c Jc 9h Kd 4s", "3c 4c 6c",
                                "11000", "000"},
                    DiscardCase{"NonBidderWithoutTrumpsKeepsItsHighestCard", 2, false,
                                "7c Qd 9s 3c Td", "--", "01000", "000"},
                    DiscardCase{"EqualPositionsEarlierSlotWins", 3, false, "Kd 7c Kh 2d 9c", "--",
                                "10000", "000"},
                    DiscardCase{"AceOfHeartsIsATrumpToKeep", 3, false, "Kd Ah 7c 2d 9c", "--",
                                "01000", "000"},
                    DiscardCase{"NonBidderFourTrumpsAndAKingKeepsOnlyTheTrumps", 1, false,
                                "Ad 9d 3d Kc 4d", "5d Ks 2h", "11101", "000"},
                    DiscardCase{"BidderFourTrumpsKeepsTheHandsKing", 1, true, "Ad 9d 3d Kc 7h",
                                "4d Ks 2h", "11110", "100"},
                    DiscardCase{"BidderFourTrumpsTakesTheKittysKing", 1, true, "Ad 9d 3d Qc 7h",
                                "4d Ks 2h", "11100", "110"},
                    DiscardCase{"BidderReleasesItsLowestTrumps", 0, true, "5c Jc Ac 7c 9c",
                                "Kc 2c Qh", "11100", "110"},
                    DiscardCase{"BidderKeepsTheKittysTrumpsBelowItsOwn", 1, true, "5d Jd Ad Kd Qd",
                                "2d 3d 9s", "11100", "110"},
                    DiscardCase{"BidderWithFiveTrumpsKeepsThem", 0, true, "5c Jc Ac Kd 7h",
                                "2c 3c Qh", "11100", "110"},
                    DiscardCase{"BidderFourTrumpsNoKingKeepsFour", 0, true, "5c Jc Ac Qd 7h",
                                "2c Qs 9h", "11100", "100"},
                    DiscardCase{"BidderWithoutTrumpsInHand", 0, true, "Kd 7h 2s 9d 3h", "2c 9s 8d",
                                "10000", "100"}),
    CaseName());

TEST(FindBestOffsuit, WritesEachCardItWeighs)
{
    CPartnersGame game;
    game.SetTrump(3);
    GiveCards(game, 1, "Kd Ah 7c 2s Kh");
    // Recording starts after the deal, whose own lines would otherwise be in the list.
    TraceRecorder recorder;
    // Kd is at position 0 and Kh only equals it, so the earlier slot stays best. Ah is looked at
    // but gets no value.
    EXPECT_EQ(game.FindBestOffsuit(0), 0u);
    EXPECT_EQ(
        recorder.Lines(),
        (Lines{"FindBestOffsuit: Evaluating card Kd\n", "New card value 0, prior best 254\n",
               "FindBestOffsuit: this is now best card\n", "FindBestOffsuit: Evaluating card Ah\n",
               "FindBestOffsuit: Evaluating card 7c\n", "New card value 9, prior best 0\n",
               "FindBestOffsuit: Evaluating card 2s\n", "New card value 4, prior best 0\n",
               "FindBestOffsuit: Evaluating card Kh\n", "New card value 0, prior best 0\n"}));
}

TEST(FindBestOffsuit, AllTrumpsFindsNothing)
{
    CPartnersGame game;
    game.SetTrump(0);
    GiveCards(game, 2, "5c Ah 2c -- 9c");
    // Clubs, the ace of hearts and the empty slot are all passed over, which leaves no candidate.
    EXPECT_EQ(game.FindBestOffsuit(1), NO_CARD);
}

TEST(DiscardFinders, KittyOffsuitAndLowestTrump)
{
    CPartnersGame game;
    game.SetTrump(0);
    GiveCards(game, 0, "Kc Qd Qs");  // Kc is a trump; the queens tie and the earlier wins
    EXPECT_EQ(game.FindBestKittyOffsuit(), 1u);
    GiveCards(game, 0, "Kc Ah 2c");
    EXPECT_EQ(game.FindBestKittyOffsuit(), NO_CARD);

    // Tc is at position 13 of the clubs row, behind 2c at 6, so the ten is the lowest trump here.
    GiveCards(game, 1, "Ah Tc 5c Kd 2c");
    EXPECT_EQ(game.FindLowestTrump(0), 1u);  // Tc, the last of the clubs
    GiveCards(game, 3, "Kd 7h 2s 9d 3h");
    EXPECT_EQ(game.FindLowestTrump(2), NO_CARD);
    // Seat indexes end at 5, so 6 is the first one out of range.
    EXPECT_EQ(game.FindLowestTrump(6), NO_CARD);
}

}  // namespace
