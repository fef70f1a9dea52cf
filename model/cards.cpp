/*
 * Turns card codes and suit numbers into short display text and names, testing each code first so
 * that it cannot index past the tables.
 */
#include "model/cards.h"

const char* const g_strSuitName[4] = {"Clubs", "Diamonds", "Hearts", "Spades"};
const char g_szSuitChars[] = "cdhs";
const char g_szRankChars[] = "A23456789TJQK";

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
