/*
 * Imagines a whole deal before the play and finds what a contract scores on it. ImagineDeal splits
 * the unseen cards into hands, kitty and deck; SimpleKeep picks the discards of the seats not
 * being judged; PlayOutHand refills the hands from the deck and passes the position to the solver.
 * The deal itself is left unchanged, so several suits or keeps can be compared on the same cards.
 */
#include "players/hand_outlook.h"

namespace {
// The `count` highest cards of a set by the order of play.
CardMask Highest(CardMask cards, u32 count, const TrumpRules& rules) {
    CardMask chosen = 0;
    // Running out of cards ends the loop early, so the result may hold fewer than count.
    for (u32 n = 0; n < count && cards != 0; ++n) {
        u32 best = FirstCard(cards);
        for (CardMask rest = cards; rest != 0; rest &= rest - 1) {
            const u32 card = FirstCard(rest);
            if (PlayStrength(rules, card) > PlayStrength(rules, best)) best = card;
        }
        chosen |= CardBit(best);
        cards &= ~CardBit(best);
    }
    return chosen;
}

CardMask Kings(CardMask cards, const TrumpRules& rules) {
    CardMask kings = 0;
    for (u32 suit = 0; suit < 4; ++suit) kings |= cards & rules.plainSuit[suit] & CardBit(suit * 13 + kRankKing);
    return kings;
}
}  // namespace

ImaginedDeal ImagineDeal(const SeatView& view, PlayerRandom& random) {
    ImaginedDeal deal;
    // The seat's own discards are out of the game and must not turn up in another hand or the
    // deck.
    CardMask seen = view.HandCards() | view.ownDiscards;
    CardMask kitty = 0;
    for (u32 card : view.kitty) {
        if (IsCard(card)) kitty |= CardBit(card);
    }
    seen |= kitty;
    u32 cards[52];
    const u32 count = ShuffledCards(kAllCards & ~seen, random, cards);
    u32 next = 0;
    for (u32 s = 1; s <= kPlayingSeats; ++s) {
        if (s == view.seat) {
            deal.hand[s - 1] = view.HandCards();
            continue;
        }
        for (u32 n = 0; n < 5 && next < count; ++n) deal.hand[s - 1] |= CardBit(cards[next++]);
    }
    deal.kitty = kitty;
    // The kitty is filled up to three, so a bidder that has seen all three gets none added. With
    // just its own five cards known, 47 are left: 15 for the other seats, 3 for the kitty and 29
    // for the deck.
    for (u32 n = CountCards(kitty); n < 3 && next < count; ++n) deal.kitty |= CardBit(cards[next++]);
    while (next < count) deal.deck[deal.deckCount++] = cards[next++];
    return deal;
}

CardMask SimpleKeep(CardMask hand, CardMask kitty, bool isBidder, u32 trumpSuit) {
    const TrumpRules& rules = RulesFor(trumpSuit);
    const CardMask offered = isBidder ? hand | kitty : hand;
    const CardMask trumps = offered & rules.trumps;
    // Without trumps the bidder keeps its best card from the hand alone; the kitty is not
    // considered.
    if (trumps == 0) return isBidder ? Highest(hand, 1, rules) : Highest(offered, 1, rules);
    CardMask kept = Highest(trumps, 5, rules);
    if (isBidder && CountCards(kept) == 4) kept |= Highest(Kings(offered, rules), 1, rules);
    return kept;
}

int PlayOutHand(const ImaginedDeal& deal, const Contract& contract, u32 seat, CardMask ownKeep, PlaySolver& solver) {
    PlayPosition position;
    position.trumpSuit = contract.trumpSuit;
    position.leader = contract.bidder;
    position.bidderTeam = TeamOf(contract.bidder);
    position.bid = contract.bid;
    u32 next = 0;
    // Drawing starts after the dealer and all seats share one deck index, so a seat that keeps
    // fewer cards changes what the later seats draw.
    u32 drawer = NextPlayingSeat(contract.dealer);
    for (u32 n = 0; n < kPlayingSeats; ++n, drawer = NextPlayingSeat(drawer)) {
        const bool isBidder = drawer == contract.bidder;
        const CardMask hand = deal.hand[drawer - 1];
        CardMask kept = drawer == seat ? ownKeep : SimpleKeep(hand, deal.kitty, isBidder, contract.trumpSuit);
        for (int held = CountCards(kept); held < 5 && next < deal.deckCount; ++held) kept |= CardBit(deal.deck[next++]);
        position.hand[drawer - 1] = kept;
    }
    const int forTeam0 = solver.Solve(position);
    // The solver counts team 0's points minus team 1's, so the sign turns for a seat of team 1.
    return TeamOf(seat) == 0 ? forTeam0 : -forTeam0;
}
