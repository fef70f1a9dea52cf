// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an applied action changed, in the order it happened: what a table shows and a watcher
// hears. An event carries the facts; the words a person reads are the table's.
#include <cstddef>
#include <string>

#include "model/cards.h"

enum class EventKind {
    CardDealt,        // `seat` (0 = kitty), `slot`, `card`: a card of the deal or the draw
    HandSorted,       // `seat`; `value` 1 once trumps are known
    DealtOut,         // the deal is over; the bidding starts with `seat`
    BidMade,          // `seat`, `value` the bid, 0 for a pass
    DealerBagged,     // `seat` the dealer, who holds the hand at `value`
    BiddingOver,      // `seat` the high bidder, `value` the bid
    TrumpsNamed,      // `seat`, `value` the suit
    CardDiscarded,    // `seat`, `slot`, `card`: the card leaves the hand
    KittyCardTaken,   // `seat`, `slot`, `card`: the bidder's kitty card into the slot
    KittyCardNoRoom,  // `slot` the kitty card kept with no empty slot for it: it is dropped
    KittySettled,     // the bidder has discarded: the kitty's place becomes the trick area
    SeatDiscarded,    // `seat`, `value` the cards it draws
    PlayStarted,      // the draw is over; `seat` leads the first trick
    CardPlayed,       // `seat`, `slot`, `card`
    TrickWon,         // `seat` the winner, `value` its side's tricks, `topTrump` the five of trumps among them
    HandScored,       // `value` the hand's number from 0; the scores are the engine's last row
    GameOver,         // `value` the winning side
    HandStarted,      // `seat` the dealer of the new hand
};

struct Event {
    EventKind kind = EventKind::DealtOut;
    u32 seat = 0;
    u32 slot = 0;
    u32 card = NO_CARD;
    i32 value = 0;
    bool topTrump = false;
};

// The events of one action, kept in place: applying an action allocates nothing. No action tells
// more than a discard (five cards, three kitty cards, the kitty settled, the seat's count, a
// sorted hand and the first lead: twelve).
class EventList {
public:
    static constexpr std::size_t kCapacity = 16;

    // The places past size() are left unwritten: every action makes one list, and filling all
    // sixteen was a sixth of the work of a simulated game.
    EventList() {}

    void push_back(const Event& event) {
        if (m_size < kCapacity) m_items[m_size++] = event;
    }
    const Event* begin() const { return m_items; }
    const Event* end() const { return m_items + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Event& operator[](std::size_t index) const { return m_items[index]; }

private:
    union {
        Event m_items[kCapacity];
    };
    std::size_t m_size = 0;
};

// What Apply answers: accepted with its events, or refused with the reason and no change.
struct ApplyResult {
    std::string refusal;  // empty when the action was applied
    EventList events;

    bool Applied() const { return refusal.empty(); }
};
