#include "model/cards.h"

#include <cstddef>

constexpr i32 g_nTrumpOrder[4][14] = {
    {4, 10, 26, 0, 12, 11, 1, 2, 3, 5, 6, 7, 8, 9},
    {17, 23, 26, 13, 25, 24, 22, 21, 20, 19, 18, 16, 15, 14},
    {30, 36, 26, 38, 37, 35, 34, 33, 32, 31, 29, 28, 27, -1},
    {43, 49, 26, 39, 51, 50, 40, 41, 42, 44, 45, 46, 47, 48},
};

constexpr i32 g_nOffsuitOrder[4][13] = {
    {12, 11, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13},
    {38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, -1},
    {51, 50, 49, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
};

const char* const g_strSuitName[4] = {"Clubs", "Diamonds", "Hearts", "Spades"};
const char g_szSuitChars[] = "cdhs";
const char g_szRankChars[] = "A23456789TJQK";

namespace {
constexpr u32 kTrumpRowLength = 14;
constexpr u32 kOffsuitRowLength = 13;

// Each card's position in its own suit's row of both tables, worked out once at compile time:
// ranking cards is most of what the rules do, so it is a lookup, not a search of the row.
struct CardPositions {
    unsigned char inTrumps[52];
    unsigned char offsuit[52];
};

template <std::size_t Length>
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

constexpr CardPositions kCardPositions = MakeCardPositions();
}  // namespace

bool IsTrump(u32 card, u32 trumpSuit)
{
    return card == ACE_OF_HEARTS || (IsCard(card) && SuitOf(card) == trumpSuit);
}

u32 GetCardOrder(u32 card, bool inTrumps)
{
    if (!IsCard(card))
        return inTrumps ? kTrumpRowLength : kOffsuitRowLength;
    return inTrumps ? kCardPositions.inTrumps[card] : kCardPositions.offsuit[card];
}

bool IsSpecialCard(u32 card)
{
    return card == ACE_OF_HEARTS ||
           (IsCard(card) && (RankOf(card) == kRankFive || RankOf(card) == kRankJack));
}

std::string CardText(u32 card)
{
    if (card == HIDDEN_CARD)
        return "xx";
    if (!IsCard(card))
        return "";
    return std::string{g_szRankChars[RankOf(card)], g_szSuitChars[SuitOf(card)]};
}

const char* SuitName(u32 suit)
{
    return suit < 4 ? g_strSuitName[suit] : "";
}
