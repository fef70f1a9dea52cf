/*
 * Pins down the card codes, the two ranking tables and the small functions that read them. Codes
 * run thirteen to a suit, clubs, diamonds, hearts, spades, each from ace to king. A card's
 * strength is its index in a row, 0 being the highest, so a smaller position beats a larger one.
 * The choices a seat makes when discarding and following rest on these positions, so a changed row
 * changes play as well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>

#include "model/cards.h"

namespace {

TEST(RankingTables, TrumpRowsHoldTheCodesOfTheRules)
{
    // Each row runs five, jack, ace of hearts (26), then the suit's other cards. Low cards rank
    // upwards from the ten in the red suits and downwards in the black ones: 2c (1) is at 6 but Tc
    // (9) last at 13, while 2d (14) is last. Hearts already own the 26, so their row is one card
    // short and ends in -1.
    const i32 expected[4][14] = {
        {4, 10, 26, 0, 12, 11, 1, 2, 3, 5, 6, 7, 8, 9},
        {17, 23, 26, 13, 25, 24, 22, 21, 20, 19, 18, 16, 15, 14},
        {30, 36, 26, 38, 37, 35, 34, 33, 32, 31, 29, 28, 27, -1},
        {43, 49, 26, 39, 51, 50, 40, 41, 42, 44, 45, 46, 47, 48},
    };
    for (u32 suit = 0; suit < 4; ++suit)
        EXPECT_TRUE(std::equal(expected[suit], expected[suit] + 14, g_nTrumpOrder[suit])) << suit;
}

TEST(RankingTables, OffsuitRowsHoldTheCodesOfTheRules)
{
    // Off-suit the red ace is the lowest card (13 at index 12), but the black ace follows the jack
    // (0 at index 3). The ace of hearts has no place here, so the hearts row ends in -1.
    const i32 expected[4][13] = {
        {12, 11, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13},
        {38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, -1},
        {51, 50, 49, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
    };
    for (u32 suit = 0; suit < 4; ++suit)
        EXPECT_TRUE(std::equal(expected[suit], expected[suit] + 13, g_nOffsuitOrder[suit])) << suit;
}

TEST(RankingTables, SuitAndRankTexts)
{
    EXPECT_STREQ(g_szSuitChars, "cdhs");
    EXPECT_STREQ(g_szRankChars, "A23456789TJQK");
    const char* names[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    for (u32 suit = 0; suit < 4; ++suit) {
        EXPECT_STREQ(g_strSuitName[suit], names[suit]);
        EXPECT_STREQ(SuitName(suit), names[suit]);
    }
    // Anything that is not one of the four suits has an empty name, not a null pointer.
    EXPECT_STREQ(SuitName(NO_TRUMP), "");
    EXPECT_STREQ(SuitName(1000), "");
}

// A card, the table to look it up in, and the index expected there; a card missing from its row is
// expected at the row length, 14 for trumps and 13 off-suit.
struct OrderCase {
    u32 card;
    bool inTrumps;
    u32 position;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << CardText(c.card) << (c.inTrumps ? " in trumps" : " off-suit");
}

class CardOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(CardOrder, IsThePositionInTheCardsOwnRow)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(GetCardOrder(c.card, c.inTrumps), c.position);
}

// The same card can stand at different places: Kh is fourth among trumps, behind 5h, Jh and Ah,
// but first off-suit.
INSTANTIATE_TEST_SUITE_P(Rows, CardOrder,
                         testing::Values(OrderCase{26, true, 2},     // Ah
                                         OrderCase{4, true, 0},      // 5c
                                         OrderCase{9, true, 13},     // Tc
                                         OrderCase{13, false, 12},   // Ad
                                         OrderCase{39, false, 3},    // As
                                         OrderCase{1, true, 6},      // 2c
                                         OrderCase{2, true, 7},      // 3c
                                         OrderCase{14, true, 13},    // 2d
                                         OrderCase{38, true, 3},     // Kh
                                         OrderCase{38, false, 0}));  // Kh

// Cards outside the row give the row length and never read past it.
INSTANTIATE_TEST_SUITE_P(NotInRow, CardOrder,
                         testing::Values(OrderCase{26, false, 13}, OrderCase{NO_CARD, true, 14},
                                         OrderCase{NO_CARD, false, 13},
                                         OrderCase{HIDDEN_CARD, true, 14}, OrderCase{52, false, 13},
                                         OrderCase{0xFFFFFFFFu, true, 14}));

TEST(SpecialCards, AreExactlyTheFivesJacksAndTheAceOfHearts)
{
    // Fives are 4, 17, 30 and 43, jacks 10, 23, 36 and 49, and 26 is the ace of hearts; the loop
    // also proves that the other 43 cards are not special.
    const std::set<u32> special = {4, 10, 17, 23, 30, 36, 26, 43, 49};
    for (u32 card = 0; card < 52; ++card)
        EXPECT_EQ(IsSpecialCard(card), special.count(card) == 1) << card;
    EXPECT_FALSE(IsSpecialCard(NO_CARD));
    EXPECT_FALSE(IsSpecialCard(HIDDEN_CARD));
}

TEST(Trumps, AceOfHeartsIsAlwaysATrump)
{
    // The bound includes NO_TRUMP: the ace of hearts is a trump even before a suit is named,
    // whereas 2c then is not.
    for (u32 suit = 0; suit <= NO_TRUMP; ++suit)
        EXPECT_TRUE(IsTrump(ACE_OF_HEARTS, suit)) << suit;
    EXPECT_TRUE(IsTrump(1, 0));    // 2c under clubs
    EXPECT_FALSE(IsTrump(1, 2));   // 2c under hearts
    EXPECT_FALSE(IsTrump(27, 0));  // 2h under clubs
    EXPECT_FALSE(IsTrump(NO_CARD, 0));
    EXPECT_FALSE(IsTrump(1, NO_TRUMP));
}

TEST(CardTexts, RankThenSuit)
{
    // The text follows from the code: 17 is 13 + 4, the fifth rank of the second suit, hence 5d.
    const std::pair<u32, const char*> cases[] = {{NO_CARD, ""}, {HIDDEN_CARD, "xx"}, {26, "Ah"},
                                                 {9, "Tc"},     {51, "Ks"},          {0, "Ac"},
                                                 {17, "5d"}};
    for (const auto& [card, text] : cases)
        EXPECT_EQ(CardText(card), text) << card;
}

}  // namespace
