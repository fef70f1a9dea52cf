// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: after the discards, one card per tick into the slots they emptied, seat by seat
// from the first seat that draws up to the dealer.
#include "model/settings.h"
#include "table/table_dlg.h"

namespace {

void SortWithTrumps(CTableDlg& table, u32 seat) {
    table.m_pGame->SortHand(seat, true);
    if (table.HandAlwaysFaceUp(seat)) table.ShowHand(seat, true);
}

bool SlotEmpty(const CGame& game, u32 seat, u32 slot) { return game.m_nHand[seat - 1][slot - 1] == NO_CARD; }

}  // namespace

void CTableDlg::StartDraw() {
    const u32 first = m_pGame->NextSeat(m_nDealer);
    // The walk below starts at the first seat that draws, so the seat after the dealer is
    // sorted here when it stands pat.
    if (m_pGame->m_nDrawCount[first - 1] == 0) {
        m_pGame->SortHand(first, true);
        if (HandAlwaysFaceUp(first)) {
            ShowHand(first, false);
            ShowHand(first, true);
        }
    }
    u32 drawer = first;
    while (m_pGame->m_nDrawCount[drawer - 1] == 0 && drawer != m_nDealer) drawer = m_pGame->NextSeat(drawer);
    if (m_pGame->m_nDrawCount[drawer - 1] == 0) {
        StartPlay();
        return;
    }
    m_nTurn = drawer;
    m_nTurnSlot = 1;
    while (!SlotEmpty(*m_pGame, m_nTurn, m_nTurnSlot)) ++m_nTurnSlot;
    StartStepTimer(TIMER_DRAW);
}

void CTableDlg::RunDrawStep() {
    DealCardAtCursor();
    if (m_nTurnSlot == kHandSlots) {
        SortWithTrumps(*this, m_nTurn);
        if (m_nTurn == m_nDealer) {
            StartPlay();
            return;
        }
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    } else {
        ++m_nTurnSlot;
    }
    // Seats that stand pat cost no tick; those passed before the dealer are sorted on the way.
    while (!SlotEmpty(*m_pGame, m_nTurn, m_nTurnSlot)) {
        if (m_nTurnSlot < kHandSlots) {
            ++m_nTurnSlot;
            continue;
        }
        if (m_nTurn == m_nDealer) {
            StartPlay();
            return;
        }
        SortWithTrumps(*this, m_nTurn);
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    }
    StartStepTimer(TIMER_DRAW);
}
