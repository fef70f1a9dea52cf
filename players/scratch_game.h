// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game object holding only what a seat's view holds, so that the model's own operations
// (legal plays, the discard and follow suggestions) can answer for that seat. It writes no
// diagnostic lines: they would read as moves of the real game.
#include "model/trace.h"
#include "players/seat_player.h"

class ScratchGame {
public:
    explicit ScratchGame(const SeatView& view);

    // The slots 1..5 of the cards the seat may play now, as a bit per slot (bit 0 = slot 1).
    u32 LegalSlots();
    // The slot the table would pre-select for a follower that cannot win, 0 for none.
    u32 SuggestedSlot();
    KeepChoice SuggestedKeeps();
    // The card winning the current trick, NO_CARD when the seat leads.
    u32 WinningCard();

private:
    // First, so that the game's construction is silent too; a scratch game lives on one thread.
    TraceSilence m_silence;
    CPartnersGame m_game;
    u32 m_nSeat;
    bool m_bBidder;
};
