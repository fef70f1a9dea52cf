// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simple computer player: counts its top trumps to bid, names its strongest suit, keeps what
// the discard suggestion ticks and plays the table's suggested card, else the highest card that
// wins the trick, else its lowest card.
#include "players/seat_player.h"

class CBaselinePlayer : public CSeatPlayer {
public:
    i32 ChooseBid(const SeatView& view) override;
    u32 ChooseTrumps(const SeatView& view) override;
    KeepChoice ChooseKeeps(const SeatView& view) override;
    u32 ChoosePlay(const SeatView& view) override;
};

// How the baseline rates a suit as trumps: its top trumps (five, jack, ace of hearts, ace, king,
// queen) weigh most, then its number of trumps.
u32 TopTrumpCount(CardMask hand, u32 trumpSuit);
u32 SuitRating(CardMask hand, u32 trumpSuit);
u32 StrongestSuit(CardMask hand);
