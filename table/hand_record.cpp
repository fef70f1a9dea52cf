// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the hand's public events that the phases keep beside the game: the bids, the
// plays, and here each seat's discards.
#include "table/control_ids.h"
#include "table/table_dlg.h"

CardMask CTableDlg::HeldCards(u32 seat) const {
    CardMask cards = 0;
    if (!IsPlayingSeat(seat)) return cards;
    for (u32 card : m_pGame->m_nHand[seat - 1]) {
        if (IsCard(card)) cards |= CardBit(card);
    }
    return cards;
}

// `held` is the seat's hand before its discard; the bidder's kitty cards not taken go too.
void CTableDlg::RecordDiscard(u32 seat, CardMask held, u32 draws) {
    if (!IsPlayingSeat(seat)) return;
    CardMask offered = held;
    if (seat == m_nHighBidder) {
        for (u32 card : m_pGame->m_nKitty) {
            if (IsCard(card)) offered |= CardBit(card);
        }
    }
    m_handRecord.discarded[seat - 1] = offered & ~HeldCards(seat);
    m_handRecord.drawCount[seat - 1] = draws;
    m_handRecord.discardDone[seat - 1] = true;
}
