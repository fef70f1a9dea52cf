/*
 * Keeps the public record of a hand and cuts from it, and from the model's game, the view one seat
 * is entitled to. ObserveSeat copies the open facts, adds the seat's own cards and, for the
 * bidder, the kitty, then goes through the plays to work out which cards the others cannot hold.
 * The SeatView methods answer questions from that copy alone.
 */
#include "engine/seat_view.h"

#include "model/seat_bounds.h"

// The reset puts every bid back to kNotAsked rather than 0, which would read as a pass. It wipes
// the dealer too, so that is set afterwards.
void HandRecord::Start(u32 dealerSeat) {
    *this = HandRecord{};
    dealer = dealerSeat;
}

void HandRecord::RecordPlay(u32 seat, u32 card) {
    // Plays beyond the array's room are dropped, which keeps playedCount a valid bound for reading
    // it.
    if (playedCount < kMostPlayed) played[playedCount++] = {seat, card};
}

CardMask SeatView::HandCards() const {
    CardMask cards = 0;
    for (u32 card : hand) {
        if (IsCard(card)) cards |= CardBit(card);
    }
    return cards;
}

// The masks are joined by OR, so a card known in two ways, such as a kitty card taken into the
// hand, counts once.
CardMask SeatView::KnownCards() const {
    CardMask cards = HandCards() | ownDiscards;
    for (u32 k = 0; k < 3; ++k) {
        if (IsCard(kitty[k])) cards |= CardBit(kitty[k]);
    }
    for (u32 i = 0; i < playedCount; ++i) cards |= CardBit(played[i].card);
    return cards;
}

u32 SeatView::CardsPlayedBy(u32 seatOf) const {
    u32 count = 0;
    for (u32 i = 0; i < playedCount; ++i) count += played[i].seat == seatOf ? 1 : 0;
    return count;
}

namespace {
// What a follower's card says about the rest of its hand, under the rules of following.
CardMask ImpliedAbsent(const TrumpRules& rules, u32 led, u32 card) {
    // On a trump lead, a trump played tells nothing. A plain card rules out the trumps except
    // those in renegableOver for the led card, since the seat may still hold one of these.
    if (Holds(rules.trumps, led)) {
        if (Holds(rules.trumps, card)) return 0;
        // No trump it would have had to play, and no heart when the ace of hearts forced one.
        CardMask absent = rules.trumps & ~rules.renegableOver[led];
        if (led == ACE_OF_HEARTS && !Holds(rules.plainSuit[kHearts], card)) absent |= rules.plainSuit[kHearts];
        return absent;
    }
    const CardMask ledSuit = rules.plainSuit[SuitOf(led)];
    // On a plain lead, following suit or trumping proves nothing. Only a plain card of another
    // suit shows that the seat is out of the led suit.
    return Holds(ledSuit, card) || Holds(rules.trumps, card) ? 0 : ledSuit;
}
}  // namespace

SeatView ObserveSeat(const CPartnersGame& game, const HandRecord& record, u32 seat) {
    SeatView view;
    view.seat = seat;
    view.dealer = record.dealer;
    view.biddingOver = record.biddingOver;
    const u32 seats = game.m_plan.seats;
    for (u32 s = 1; s <= seats; ++s) {
        view.bid[s - 1] = record.bid[s - 1];
        view.discardDone[s - 1] = record.discardDone[s - 1];
        view.drawCount[s - 1] = record.discardDone[s - 1] ? record.drawCount[s - 1] : 0;
        // Neither kNotAsked (-1) nor a pass (0) exceeds the starting highBid of 0, so highBidder
        // stays 0 until there is a real bid.
        if (record.bid[s - 1] > view.highBid) {
            view.highBid = record.bid[s - 1];
            view.highBidder = s;
        } else if (record.bid[s - 1] > 0 && record.bid[s - 1] == view.highBid) {
            view.highBidder = s;  // the dealer holding at 30
        }
    }
    if (record.biddingOver) {  // includes the bagged dealer, who holds 15 without bidding
        view.highBid = game.m_nWinningBid;
        view.highBidder = game.m_nWinningBidder;
        view.trumpSuit = game.m_nTrumpSuit;
    }
    // A seat outside the plan, such as 0, gets the public facts and an empty hand.
    if (game.m_plan.HasSeat(seat)) {
        for (u32 slot = 0; slot < 5; ++slot) view.hand[slot] = game.m_nHand[seat - 1][slot];
        view.ownDiscards = record.discarded[seat - 1];
    }
    // IsBidder reads biddingOver and highBidder, so this has to come after both are filled in.
    if (view.IsBidder() && record.kittyShown) {
        for (u32 k = 0; k < 3; ++k) view.kitty[k] = game.m_nKitty[k];
    }
    view.playedCount = record.playedCount;
    for (u32 i = 0; i < record.playedCount; ++i) view.played[i] = record.played[i];
    if (IsSuit(view.trumpSuit)) {
        const TrumpRules& rules = RulesFor(view.trumpSuit);
        for (u32 i = 0; i < view.playedCount; ++i) {
            const PlayedCard& play = view.played[i];
            // Each run of `seats` plays is one trick. With four seats, play 6 is the third card of
            // its trick and 6 - 6 % 4 = 4 is the index of the lead; the lead itself implies
            // nothing and is skipped.
            const u32 led = view.played[i - i % seats].card;
            if (i % seats != 0 && game.m_plan.HasSeat(play.seat))
                view.cannotHold[play.seat - 1] |= ImpliedAbsent(rules, led, play.card);
        }
    }
    for (u32 side = 0; side < game.m_plan.sides; ++side) view.score[side] = game.m_nScore[side];
    return view;
}
