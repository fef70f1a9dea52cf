// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imagined hands before the play: the unseen cards dealt at random, the discards and the draw
// played out, and the play solved, so that a bid, a trump suit or a keep can be judged by what
// it scores across many such hands.
#include "players/hidden_deal.h"

struct ImaginedDeal {
    CardMask hand[4] = {};  // index seat - 1, five cards each
    CardMask kitty = 0;
    u32 deck[52] = {};  // the cards left to draw, in drawing order
    u32 deckCount = 0;
};

// The seat's own hand as it is, the kitty as the bidder saw it; everything else at random.
ImaginedDeal ImagineDeal(const SeatView& view, PlayerRandom& random);

// The cards kept by the simple rule: every trump (the bidder's five best of hand and kitty, and a
// king beside four trumps); a seat without trumps keeps its highest card.
CardMask SimpleKeep(CardMask hand, CardMask kitty, bool isBidder, u32 trumpSuit);

struct Contract {
    u32 dealer;
    u32 bidder;
    u32 trumpSuit;
    i32 bid;  // 0 to score the tricks without the contract
};

// Plays the hand out from the discard: `seat` keeps `ownKeep`, every other seat keeps by the
// simple rule; returns the score difference for the seat's team with best play on both sides.
int PlayOutHand(const ImaginedDeal& deal, const Contract& contract, u32 seat, CardMask ownKeep, PlaySolver& solver);
