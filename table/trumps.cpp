// The high bidder names trumps in one step.
#include "model/format.h"
#include "model/settings.h"
#include "prompts/trump_dlg.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::RunTrumpStep() {
    StopStepTimer();
    int x = 0;
    int y = 0;
    PromptPosition(m_nHighBidder, x, y);
    std::uint32_t suit = NO_TRUMP;
    // The prompt only closes with a suit; asking again keeps that true however it ends.
    while (suit >= NO_TRUMP) {
        CTrumpDlg prompt(this, m_nHighBidder, x, y);
        prompt.DoModal();
        suit = prompt.m_nSuit;
    }
    m_nTrump = suit;
    AddLogLine(Format("%s are trumps", g_strSuitName[m_nTrump]));
    SetDlgItemText(BidBoxId(m_nHighBidder),
                   Format("%d %c", static_cast<int>(m_nHighBid), g_szSuitChars[m_nTrump]));
    m_pGame->SetTrump(m_nTrump);
    RedrawWindow();
    if (!g_bShowAllCards) ShowHand(m_nHighBidder, false);
    m_bDiscardPhase = true;
    StartStepTimer(TIMER_DISCARD);
}
