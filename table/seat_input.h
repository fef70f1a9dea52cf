// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a seat's decisions come from. The table asks a seat's input at each of its turns; a
// person answers through the prompts and the seat's boxes and action button, and any other
// input plugs in here without the phases knowing which one they talk to.
#include <cstdint>

#include "model/seat_bounds.h"

// The cards a seat keeps at its discard: its five slots, and for the high bidder the kitty's.
struct SeatKeeps {
    bool hand[kHandSlots] = {};
    bool kitty[kKittySlots] = {};
};

// The decisions a seat is asked for, each on its own step.
enum class SeatDecision { Bid, Trump, Keeps, Play };

struct BidRequest {
    u32 seat;
    u32 highBid;  // 0 while nobody has bid
    bool dealer;  // the dealer may hold at the high bid
};

class ISeatInput {
public:
    virtual ~ISeatInput() = default;

    // 15, 20, 25 or 30, or 0 to pass; asked on the seat's bidding step.
    virtual u32 ChooseBid(const BidRequest& request) = 0;
    // A suit 0..3; the table asks again for anything else.
    virtual u32 ChooseTrump(u32 seat) = 0;
    // Whether the seat answers its discards and plays with its boxes and action button: the
    // table then shows them at its turn and asks the two below once the button is pressed.
    // Otherwise it asks them on the seat's step and the seat's controls stay hidden.
    virtual bool UsesActionButton() const = 0;
    // The model's suggestion is in the keep flags when this is asked.
    virtual SeatKeeps ChooseKeeps(u32 seat) = 0;
    // A slot 1..5 among the legal plays, which are computed when this is asked.
    virtual u32 ChoosePlaySlot(u32 seat) = 0;

    // Told when the step that asks the seat's next decision is armed, with the table as the seat
    // will see it at that step: an input that needs time can think during the step's pause.
    virtual void PrepareDecision(u32 /*seat*/, SeatDecision /*decision*/) {}
    // Whether the seat can answer now; the step waits another period while it cannot.
    virtual bool Ready() const { return true; }
    // Told once the table has ended its game (closed, or the game given up): a thought under way
    // ends at once, so that the close waits for no thought.
    virtual void TableEnded() {}
};
