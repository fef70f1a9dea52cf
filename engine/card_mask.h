// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets of cards as 52-bit masks, and the rules of rank and following over them, tabulated once
// per trump suit from the model's own operations so the search never scans a ranking row.
#include <cstdint>
#if defined(_MSC_VER)
#include <intrin.h>
#endif

#include "model/cards.h"

using CardMask = std::uint64_t;

constexpr CardMask CardBit(u32 card) { return CardMask{1} << card; }
constexpr bool Holds(CardMask cards, u32 card) { return (cards >> card) & 1u; }
constexpr CardMask kAllCards = (CardMask{1} << 52) - 1;

#if defined(_MSC_VER)
inline int CountCards(CardMask cards) { return static_cast<int>(__popcnt64(cards)); }
// The lowest card code in a non-empty set.
inline u32 FirstCard(CardMask cards) {
    unsigned long index = 0;
    _BitScanForward64(&index, cards);
    return static_cast<u32>(index);
}
#else
inline int CountCards(CardMask cards) { return __builtin_popcountll(cards); }
// The lowest card code in a non-empty set.
inline u32 FirstCard(CardMask cards) { return static_cast<u32>(__builtin_ctzll(cards)); }
#endif

struct TrumpRules {
    CardMask trumps;             // the trump suit and the ace of hearts
    CardMask plainSuit[4];       // each suit's cards that are not trumps
    CardMask beatenBy[52];       // beatenBy[best]: the cards that beat best
    CardMask renegableOver[52];  // for a led trump: the trumps that may be withheld against it
    u32 trumpPosition[52];       // 0 = highest trump; only meaningful for trumps
    u32 plainPosition[52];       // 0 = highest in its suit; only meaningful for non-trumps
    // The next lower card of the card's group (the trumps, or one plain suit); NO_CARD for the
    // lowest. Two neighbours held by one seat play alike unless one of them is the ace of
    // hearts or only one is special.
    u32 nextLower[52];
};

bool PlayAlike(u32 high, u32 low);

// The tables of one trump suit 0..3, built on first use.
const TrumpRules& RulesFor(u32 trumpSuit);

// The cards of a hand that may be played to a trick led with `led` (NO_CARD: the seat leads).
// Inline, like the helpers below, because the search asks at every card.
inline CardMask LegalCards(const TrumpRules& rules, CardMask hand, u32 led) {
    if (!IsCard(led)) return hand;
    const CardMask hearts = hand & rules.plainSuit[kHearts];
    const bool mustPlayHeart = led == ACE_OF_HEARTS && hearts != 0;
    if (Holds(rules.trumps, led)) {
        const CardMask trumps = hand & rules.trumps;
        if (trumps == 0) return mustPlayHeart ? hearts : hand;
        if ((trumps & rules.renegableOver[led]) != trumps) return trumps;
        return mustPlayHeart ? trumps | hearts : hand;
    }
    const CardMask followers = hand & rules.plainSuit[SuitOf(led)];
    return followers == 0 ? hand : followers | (hand & rules.trumps);
}

// The card winning a trick so far, from the cards in playing order.
u32 TrickWinner(const TrumpRules& rules, const u32* cards, u32 count, u32* winnerIndex);

// Cards ranked for choosing high and low: every trump above every non-trump; a higher rank
// gives a larger value.
inline u32 PlayStrength(const TrumpRules& rules, u32 card) {
    return Holds(rules.trumps, card) ? 100 - rules.trumpPosition[card] : 20 - rules.plainPosition[card];
}
