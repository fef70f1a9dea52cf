// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One decision per decision a seat makes at the table. Every answer is legal under the rules:
// the caller may rely on it without checking.
#include "engine/bid_rule.h"

struct KeepChoice {
    bool keep[5] = {};       // per hand slot 1..5 (index slot - 1): the card stays
    bool kittyKeep[3] = {};  // the bidder's kitty cards taken; never more than the places left
};

class CSeatPlayer {
public:
    virtual ~CSeatPlayer() = default;
    // 0 to pass, else a bid above the high bid (the dealer may hold at 30). Never asked of a
    // bagged dealer.
    virtual i32 ChooseBid(const SeatView& view) = 0;
    virtual u32 ChooseTrumps(const SeatView& view) = 0;  // the bidder's suit, 0..3
    virtual KeepChoice ChooseKeeps(const SeatView& view) = 0;
    virtual u32 ChoosePlay(const SeatView& view) = 0;  // the hand slot 1..5 of the card to play
    // Asks a decision under way on another thread, and every later one, to end soon with any
    // legal answer, so that closing the table never waits for a thought. Safe from any thread.
    virtual void RequestStop() {}
};
