// SPDX-License-Identifier: GPL-3.0-or-later
// Which seat a step asks, so that a seat that thinks can do so during the step's pause, and a
// step whose seat has not finished thinking waits a period instead of holding up the window.
#include "table/control_ids.h"
#include "table/table_dlg.h"

u32 CTableDlg::SeatAskedAt(unsigned step) const {
    switch (step) {
    case TIMER_BID: return DealerIsBagged() ? 0 : m_nBidder;
    case TIMER_TRUMP: return m_nHighBidder;
    case TIMER_DISCARD:
    case TIMER_PLAY: return m_nTurn;
    default: return 0;
    }
}

void CTableDlg::PrepareSeatFor(unsigned step) {
    const u32 seat = SeatAskedAt(step);
    if (!IsPlayingSeat(seat)) return;
    SeatDecision decision = SeatDecision::Bid;
    switch (step) {
    case TIMER_TRUMP: decision = SeatDecision::Trump; break;
    case TIMER_DISCARD: decision = SeatDecision::Keeps; break;
    case TIMER_PLAY: decision = SeatDecision::Play; break;
    default: break;
    }
    // The bidder's discard turn is where it sees the kitty.
    if (decision == SeatDecision::Keeps && seat == m_nHighBidder) m_handRecord.kittyShown = true;
    SeatInput(seat).PrepareDecision(seat, decision);
}

bool CTableDlg::SeatReadyFor(unsigned step) {
    const u32 seat = SeatAskedAt(step);
    return !IsPlayingSeat(seat) || SeatInput(seat).Ready();
}
