/*
 * Deals the unseen cards at random during the play and builds the position the solver starts from.
 * DealHiddenHands shuffles the pool with ShuffledCards and lets FillHands hand it out under the
 * limits known for each seat, trying again when a greedy fill gets stuck. PositionWithHands then
 * replays the played cards over such hands.
 */
#include "players/hidden_deal.h"

#include <algorithm>

namespace {
constexpr int kDealAttempts = 12;

// Fills the seats' needs from the shuffled cards, most constrained seat first; each seat takes
// the first cards of the order that it may hold.
bool FillHands(const u32* cards, u32 cardCount, const u32* needs, const CardMask* allowed, CardMask* hands) {
    u32 order[4] = {0, 1, 2, 3};
    // A seat with few possible cards goes first, before seats with a wider choice can use them up.
    std::sort(order, order + 4, [&](u32 a, u32 b) { return CountCards(allowed[a]) < CountCards(allowed[b]); });
    CardMask taken = 0;
    for (u32 seatIndex : order) {
        u32 need = needs[seatIndex];
        for (u32 i = 0; i < cardCount && need > 0; ++i) {
            const u32 card = cards[i];
            if (!Holds(taken, card) && Holds(allowed[seatIndex], card)) {
                hands[seatIndex] |= CardBit(card);
                taken |= CardBit(card);
                --need;
            }
        }
        // The hands stay partly filled here; the caller clears them before its next attempt.
        if (need > 0) return false;
    }
    return true;
}
}  // namespace

u32 ShuffledCards(CardMask pool, PlayerRandom& random, u32* cards) {
    u32 count = 0;
    for (; pool != 0; pool &= pool - 1) cards[count++] = FirstCard(pool);
    // Swaps each place, from the last down, with a random one at or below it, so cards needs room
    // for the whole pool.
    for (u32 i = count; i > 1; --i) {
        const u32 j = static_cast<u32>(random() % i);
        std::swap(cards[i - 1], cards[j]);
    }
    return count;
}

bool DealHiddenHands(const SeatView& view, PlayerRandom& random, CardMask hands[4]) {
    const CardMask pool = kAllCards & ~view.KnownCards();
    u32 needs[4] = {};
    CardMask allowed[4] = {};
    for (u32 s = 1; s <= kPlayingSeats; ++s) {
        // The viewing seat keeps a need of zero, so FillHands gives it nothing; its real hand is
        // set afterwards.
        if (s == view.seat) continue;
        needs[s - 1] = 5 - std::min<u32>(5, view.CardsPlayedBy(s));
        allowed[s - 1] = pool & ~view.cannotHold[s - 1];
    }
    u32 cards[52];
    // Attempts 0 to 11 respect cannotHold; attempt 12 drops it and the result is reported as
    // false.
    for (int attempt = 0; attempt <= kDealAttempts; ++attempt) {
        const u32 count = ShuffledCards(pool, random, cards);
        for (u32 s = 0; s < 4; ++s) hands[s] = 0;
        if (attempt == kDealAttempts) {
            const CardMask anyCard[4] = {pool, pool, pool, pool};
            FillHands(cards, count, needs, anyCard, hands);
            break;
        }
        if (FillHands(cards, count, needs, allowed, hands)) {
            hands[view.seat - 1] = view.HandCards();
            return true;
        }
    }
    hands[view.seat - 1] = view.HandCards();
    return false;
}

PlayPosition PositionWithHands(const SeatView& view, const CardMask hands[4]) {
    PlayPosition position;
    position.trumpSuit = view.trumpSuit;
    position.bid = view.highBid;
    position.bidderTeam = TeamOf(view.highBidder);
    position.leader = view.playedCount > 0 ? view.played[0].seat : view.highBidder;
    for (u32 s = 0; s < 4; ++s) position.hand[s] = hands[s];
    // Cards are put back first, then replayed in order: Play works out the seat from the leader,
    // takes the card out of that hand again and rebuilds the tricks won and best trump. The trump
    // suit and first leader must be set by then.
    for (u32 i = 0; i < view.playedCount; ++i) position.hand[view.played[i].seat - 1] |= CardBit(view.played[i].card);
    for (u32 i = 0; i < view.playedCount; ++i) position.Play(view.played[i].card);
    return position;
}
