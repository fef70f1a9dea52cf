// One seat's bid per tick, from the seat after the dealer round to the dealer.
#include "model/format.h"
#include "model/settings.h"
#include "prompts/bid_dlg.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {
constexpr std::uint32_t kBaggedBid = 15;
}  // namespace

void CTableDlg::PromptPosition(std::uint32_t seat, int& x, int& y) const {
    x = GetControlScreenRect(DrawBoxId(seat)).right;
    y = GetControlScreenRect(CardPictureId(seat, 3)).bottom;
}

void CTableDlg::RunBidStep() {
    StopStepTimer();
    const std::uint32_t bidder = m_nBidder;
    const std::string name = DisplayName(bidder);
    ShowHand(bidder, true);
    if (bidder == m_nDealer && m_nHighBidder == 0) {
        // Nobody bid: the dealer holds the hand at the lowest bid without being asked.
        m_nHighBidder = m_nDealer;
        m_nHighBid = kBaggedBid;
        m_pGame->m_nWinningBid = static_cast<i32>(kBaggedBid);
        m_pGame->m_nWinningBidder = m_nDealer;
        AddLogLine("Dealer is bagged");
    } else {
        RedrawWindow();
        AddLogLine(Format("%s's turn to bid", name.c_str()));
        int x = 0;
        int y = 0;
        PromptPosition(bidder, x, y);
        CBidDlg prompt(this, m_nHighBid, bidder, bidder == m_nDealer, x, y);
        prompt.DoModal();
        if (prompt.m_nBid != 0) {
            const std::string bid = Format("%d", static_cast<int>(prompt.m_nBid));
            AddLogLine(Format("%s bids %s", name.c_str(), bid.c_str()));
            SetDlgItemText(BidBoxId(bidder), bid);
            m_nHighBidder = bidder;
            m_nHighBid = prompt.m_nBid;
            ++m_pGame->m_nBidCount;
            m_pGame->m_nWinningBid = static_cast<i32>(m_nHighBid);
            m_pGame->m_nWinningBidder = m_nHighBidder;
        } else {
            AddLogLine(Format("%s passes", name.c_str()));
            SetDlgItemText(BidBoxId(bidder), "Pass");
        }
        if (!g_bShowAllCards) ShowHand(bidder, false);
    }
    if (bidder != m_nDealer) {
        m_nBidder = m_pGame->NextSeat(bidder);
        StartStepTimer(TIMER_BID);
        return;
    }
    m_nBidder = 0;
    AddLogLine(Format("The bid is %d by %s", static_cast<int>(m_nHighBid), DisplayName(m_nHighBidder).c_str()));
    if (!g_bShowAllCards) ShowHand(m_nHighBidder, true);
    m_nTurn = m_pGame->NextSeat(m_nDealer);
    RedrawWindow();
    StartStepTimer(TIMER_TRUMP);
}
