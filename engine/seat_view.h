// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one seat can know about the hand in progress, and the record of the hand's public events
// that it is built from. A computer player decides from a SeatView only, never from the game.
#include "engine/card_mask.h"
#include "model/partners_game.h"
#include "model/seat_bounds.h"

constexpr i32 kNotAsked = -1;  // a seat's bid before its turn
constexpr u32 kCardsPerHand = 25;
constexpr u32 kMostPlayed = 5 * kMaxSeats;  // five tricks of a card from every seat

struct PlayedCard {
    u32 seat;
    u32 card;
};

// Kept by the engine beside the model's game: the events the game object does not keep.
struct HandRecord {
    u32 dealer = 0;
    i32 bid[kMaxSeats] = {kNotAsked, kNotAsked, kNotAsked, kNotAsked, kNotAsked, kNotAsked};  // 0 = pass
    bool biddingOver = false;
    bool kittyShown = false;             // the bidder's discard turn has come
    CardMask discarded[kMaxSeats] = {};  // each seat's own discards, kitty drops included
    bool discardDone[kMaxSeats] = {};
    u32 drawCount[kMaxSeats] = {};  // shown on the table once the seat has discarded
    PlayedCard played[kMostPlayed] = {};
    u32 playedCount = 0;

    void Start(u32 dealerSeat);
    void RecordPlay(u32 seat, u32 card);
};

struct SeatView {
    u32 seat = 0;
    u32 dealer = 0;
    i32 bid[kMaxSeats] = {};
    i32 highBid = 0;     // during the bidding the bid to beat, after it the winning bid
    u32 highBidder = 0;  // 0 while nobody has bid
    bool biddingOver = false;
    u32 trumpSuit = NO_TRUMP;
    u32 hand[5] = {NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD};
    u32 kitty[3] = {NO_CARD, NO_CARD, NO_CARD};  // only the bidder's, once it has seen them
    CardMask ownDiscards = 0;
    bool discardDone[kMaxSeats] = {};
    u32 drawCount[kMaxSeats] = {};
    PlayedCard played[kMostPlayed] = {};
    u32 playedCount = 0;
    // Cards a seat cannot hold, implied by how it followed (it showed out of a suit, or it did
    // not play a trump it would have had to play).
    CardMask cannotHold[kMaxSeats] = {};
    i32 score[kMaxSides] = {};  // per side

    CardMask HandCards() const;
    bool IsBidder() const { return biddingOver && seat == highBidder; }
    // Cards whose place the seat knows: its hand, every played card, its discards, the kitty seen.
    CardMask KnownCards() const;
    u32 CardsPlayedBy(u32 seatOf) const;
};

// The seat's view of the hand: copies only what that seat can see or work out.
SeatView ObserveSeat(const CPartnersGame& game, const HandRecord& record, u32 seat);

// Team 0 is seats 1 and 3, as the game has it; inline because the search asks at every card.
constexpr u32 TeamOf(u32 seat) { return seat == 1 || seat == 3 ? 0 : 1; }
constexpr u32 NextPlayingSeat(u32 seat)  // 1 -> 4 -> 3 -> 2 -> 1
{
    return seat == 1 ? 4 : seat >= 2 && seat <= 4 ? seat - 1 : 0;
}
