// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What can happen to a game: a seat's decision, or a step the game makes by itself. Every change
// to a game is one of these, so a game is its settings and the list of actions applied to it.
#include "model/seat_bounds.h"

enum class ActionKind {
    // The game's own steps.
    DealCard,    // the next card of the deal to the next place
    BagDealer,   // nobody bid before the dealer, who holds the hand at 15 unasked
    OfferKeeps,  // a seat's discard turn opens: the model's suggestion is worked out
    DrawCard,    // the next card of the draw to the next empty slot
    OfferPlay,   // a seat's turn to play opens: its legal cards are worked out
    EndTrick,
    ScoreHand,
    StartHand,  // the next hand, the next seat dealing
    // A seat's decisions.
    Bid,         // `bid`: 15, 20, 25 or 30, 0 to pass
    NameTrumps,  // `suit` 0..3
    Keeps,       // `keep` per hand slot, `kittyKeep` per kitty card (the bidder's only)
    PlayCard,    // `slot` 1..5
};

struct Action {
    ActionKind kind = ActionKind::DealCard;
    u32 seat = 0;  // the deciding seat; 0 for the game's own steps
    i32 bid = 0;
    u32 suit = 0;
    bool keep[kHandSlots] = {};
    bool kittyKeep[kKittySlots] = {};
    u32 slot = 0;

    bool operator==(const Action& other) const;
    bool operator!=(const Action& other) const { return !(*this == other); }
};

// True for the steps the game makes by itself, which no seat decides.
constexpr bool IsGameStep(ActionKind kind) { return kind < ActionKind::Bid; }

Action GameStep(ActionKind kind);
Action BidAction(u32 seat, i32 bid);
Action TrumpsAction(u32 seat, u32 suit);
Action KeepsAction(u32 seat, const bool (&keep)[kHandSlots], const bool (&kittyKeep)[kKittySlots]);
Action PlayAction(u32 seat, u32 slot);
