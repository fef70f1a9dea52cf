// SPDX-License-Identifier: GPL-3.0-or-later
// Which seat a step asks, so that a seat that thinks can do so during the step's pause, and a
// step whose seat has not finished thinking waits a period instead of holding up the window.
#include "table/control_ids.h"
#include "table/table_dlg.h"

u32 CTableDlg::SeatAskedAt(unsigned step) const {
    if (!m_pEngine) return 0;
    switch (step) {
    case TIMER_BID: return Engine().Next().kind == ActionKind::Bid ? Engine().Turn() : 0;
    case TIMER_TRUMP: return Engine().HighBidder();
    case TIMER_DISCARD:
    case TIMER_PLAY: return Engine().Turn();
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
    SeatInput(seat).PrepareDecision(seat, decision);
}

bool CTableDlg::SeatReadyFor(unsigned step) {
    const u32 seat = SeatAskedAt(step);
    return !IsPlayingSeat(seat) || SeatInput(seat).Ready();
}
