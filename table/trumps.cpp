// SPDX-License-Identifier: GPL-3.0-or-later
// The high bidder names trumps in one step.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::StartTrumps() { StartStepTimer(TIMER_TRUMP); }

void CTableDlg::RunTrumpStep() {
    StopStepTimer();
    u32 suit = NO_TRUMP;
    // Trumps must be named; asking again keeps that true whatever the seat answers.
    while (suit >= NO_TRUMP) {
        suit = SeatInput(m_nHighBidder).ChooseTrump(m_nHighBidder);
        if (!IsOpen()) return;  // closed while the prompt was open
    }
    m_nTrump = suit;
    AddLogLine(Format("%s are trumps", g_strSuitName[m_nTrump]));
    SetDlgItemText(BidBoxId(m_nHighBidder), Format("%d %c", static_cast<int>(m_nHighBid), g_szSuitChars[m_nTrump]));
    m_pGame->SetTrump(m_nTrump);
    RedrawWindow();
    if (!g_bShowAllCards) ShowHand(m_nHighBidder, false);
    StartDiscards();
}
