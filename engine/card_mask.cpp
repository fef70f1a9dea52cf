/*
 * Works out, for each trump suit, the tables that turn questions of rank and following into bit
 * tests. RulesFor builds all four sets on its first call and then hands out references to them;
 * TrickWinner walks a trick through beatenBy.
 */
#include "engine/card_mask.h"

#include <array>

#include "model/game.h"

namespace {
TrumpRules BuildRules(u32 trumpSuit) {
    TrumpRules rules{};
    for (u32 card = 0; card < 52; ++card) {
        if (IsTrump(card, trumpSuit)) {
            rules.trumps |= CardBit(card);
            rules.trumpPosition[card] = GetCardOrder(card, true);
        } else {
            rules.plainSuit[SuitOf(card)] |= CardBit(card);
            rules.plainPosition[card] = GetCardOrder(card, false);
        }
    }
    for (u32 best = 0; best < 52; ++best) {
        for (u32 card = 0; card < 52; ++card) {
            if (card != best && CGame::Beats(card, best, trumpSuit)) rules.beatenBy[best] |= CardBit(card);
            // A top-three trump ranked above a led trump may be withheld.
            if (Holds(rules.trumps, best) && Holds(rules.trumps, card) && IsSpecialCard(card) &&
                GetCardOrder(card, true) < GetCardOrder(best, true))
                rules.renegableOver[best] |= CardBit(card);
        }
    }
    // Each group in rank order, highest first.
    u32 order[4][14];
    u32 length[4] = {};
    for (u32 suit = 0; suit < 4; ++suit) {
        for (u32 position = 0; position < 14; ++position) {
            const i32 trumpCard = g_nTrumpOrder[trumpSuit][position];
            // The trump row is read to 14 places, a plain row to 13, and negative entries are
            // skipped. The ace of hearts is left out of the plain rows because it is a trump
            // whatever the suit, so no card lands in two groups.
            if (suit == trumpSuit) {
                if (trumpCard >= 0) order[suit][length[suit]++] = static_cast<u32>(trumpCard);
            } else if (position < 13) {
                const i32 card = g_nOffsuitOrder[suit][position];
                if (card >= 0 && card != static_cast<i32>(ACE_OF_HEARTS))
                    order[suit][length[suit]++] = static_cast<u32>(card);
            }
        }
    }
    // Filled first because the loop below writes only cards with a lower neighbour: a group of 13
    // gets 12 links and its last card keeps NO_CARD.
    for (u32 card = 0; card < 52; ++card) rules.nextLower[card] = NO_CARD;
    for (u32 group = 0; group < 4; ++group) {
        for (u32 i = 0; i + 1 < length[group]; ++i) {
            const u32 high = order[group][i];
            const u32 low = order[group][i + 1];
            rules.nextLower[high] = low;
        }
    }
    return rules;
}
}  // namespace

// Looks at the two cards alone; that they are neighbours has to come from nextLower.
bool PlayAlike(u32 high, u32 low) {
    return high != ACE_OF_HEARTS && low != ACE_OF_HEARTS && IsSpecialCard(high) == IsSpecialCard(low);
}

const TrumpRules& RulesFor(u32 trumpSuit) {
    static const std::array<TrumpRules, 4> all = {BuildRules(0), BuildRules(1), BuildRules(2), BuildRules(3)};
    // A suit above 3 gets the tables of suit 0, which keeps the index in range.
    return all[trumpSuit < 4 ? trumpSuit : 0];
}

// Needs at least one card, since cards[0] is read whatever the count. Later cards are tested
// against the best so far, not against the lead.
u32 TrickWinner(const TrumpRules& rules, const u32* cards, u32 count, u32* winnerIndex) {
    u32 best = cards[0];
    u32 index = 0;
    for (u32 i = 1; i < count; ++i) {
        if (Holds(rules.beatenBy[best], cards[i])) {
            best = cards[i];
            index = i;
        }
    }
    if (winnerIndex != nullptr) *winnerIndex = index;
    return best;
}
