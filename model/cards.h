// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card codes, the two ranking tables and the small card helpers.
#include <cstdint>
#include <string>

using u32 = std::uint32_t;
using i32 = std::int32_t;

constexpr u32 NO_CARD = 254;       // an empty hand, kitty or trick slot
constexpr u32 HIDDEN_CARD = 255;   // display code only: the card is shown face down
constexpr u32 ACE_OF_HEARTS = 26;  // always a trump
constexpr u32 NO_TRUMP = 4;        // trump suit while none is named
constexpr u32 kHearts = 2;         // suit index
constexpr u32 kRankFive = 4;       // rank indexes
constexpr u32 kRankJack = 10;
constexpr u32 kRankKing = 12;

constexpr u32 SuitOf(u32 card)
{
    return card / 13;
}
constexpr u32 RankOf(u32 card)
{
    return card % 13;
}
// True for the 52 card codes, false for NO_CARD, HIDDEN_CARD and anything else.
constexpr bool IsCard(u32 card)
{
    return card < 52;
}

// Rows indexed by suit, position 0 the highest card; -1 fills the hearts rows.
inline constexpr i32 g_nTrumpOrder[4][14] = {
    {4, 10, 26, 0, 12, 11, 1, 2, 3, 5, 6, 7, 8, 9},
    {17, 23, 26, 13, 25, 24, 22, 21, 20, 19, 18, 16, 15, 14},
    {30, 36, 26, 38, 37, 35, 34, 33, 32, 31, 29, 28, 27, -1},
    {43, 49, 26, 39, 51, 50, 40, 41, 42, 44, 45, 46, 47, 48},
};
inline constexpr i32 g_nOffsuitOrder[4][13] = {
    {12, 11, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13},
    {38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, -1},
    {51, 50, 49, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
};
extern const char* const g_strSuitName[4];  // "Clubs", "Diamonds", "Hearts", "Spades"
extern const char g_szSuitChars[];          // "cdhs"
extern const char g_szRankChars[];          // "A23456789TJQK"

namespace card_detail {
constexpr u32 kTrumpRowLength = 14;
constexpr u32 kOffsuitRowLength = 13;

// Each card's position in its own suit's row of both tables, worked out at compile time: ranking
// cards is most of what the rules do, so it is a lookup, not a search of the row.
struct CardPositions {
    unsigned char inTrumps[52];
    unsigned char offsuit[52];
};

template <u32 Length>
constexpr unsigned char PositionInRow(const i32 (&row)[Length], u32 card)
{
    for (u32 position = 0; position < Length; ++position) {
        if (row[position] == static_cast<i32>(card))
            return static_cast<unsigned char>(position);
    }
    return static_cast<unsigned char>(Length);
}

constexpr CardPositions MakeCardPositions()
{
    CardPositions positions{};
    for (u32 card = 0; card < 52; ++card) {
        positions.inTrumps[card] = PositionInRow(g_nTrumpOrder[SuitOf(card)], card);
        positions.offsuit[card] = PositionInRow(g_nOffsuitOrder[SuitOf(card)], card);
    }
    return positions;
}

inline constexpr CardPositions kCardPositions = MakeCardPositions();
}  // namespace card_detail

// True when the card is a trump under the given trump suit (the ace of hearts always is).
constexpr bool IsTrump(u32 card, u32 trumpSuit)
{
    return card == ACE_OF_HEARTS || (IsCard(card) && SuitOf(card) == trumpSuit);
}
// Position of the card in its own suit's row; the row length for a card not in the row.
constexpr u32 GetCardOrder(u32 card, bool inTrumps)
{
    using namespace card_detail;
    if (!IsCard(card))
        return inTrumps ? kTrumpRowLength : kOffsuitRowLength;
    return inTrumps ? kCardPositions.inTrumps[card] : kCardPositions.offsuit[card];
}
constexpr bool IsSpecialCard(u32 card)
{
    return card == ACE_OF_HEARTS ||
           (IsCard(card) && (RankOf(card) == kRankFive || RankOf(card) == kRankJack));
}
// "Ah", "Tc"; "" for NO_CARD, "xx" for HIDDEN_CARD.
std::string CardText(u32 card);
// The suit's name from g_strSuitName; "" for a suit outside 0..3 (NO_TRUMP included).
const char* SuitName(u32 suit);
