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
extern const i32 g_nTrumpOrder[4][14];
extern const i32 g_nOffsuitOrder[4][13];
extern const char* const g_strSuitName[4];  // "Clubs", "Diamonds", "Hearts", "Spades"
extern const char g_szSuitChars[];          // "cdhs"
extern const char g_szRankChars[];          // "A23456789TJQK"

// True when the card is a trump under the given trump suit (the ace of hearts always is).
bool IsTrump(u32 card, u32 trumpSuit);
// Position of the card in its own suit's row; the row length for a card not in the row.
u32 GetCardOrder(u32 card, bool inTrumps);
bool IsSpecialCard(u32 card);
// "Ah", "Tc"; "" for NO_CARD, "xx" for HIDDEN_CARD.
std::string CardText(u32 card);
// The suit's name from g_strSuitName; "" for a suit outside 0..3 (NO_TRUMP included).
const char* SuitName(u32 suit);
