// SPDX-License-Identifier: GPL-3.0-or-later
// One seat's bid per tick, from the seat after the dealer round to the dealer.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {
constexpr u32 kBaggedBid = 15;
}  // namespace

void CTableDlg::StartBidding() {
    m_nBidder = m_pGame->NextSeat(m_nDealer);
    m_nHighBid = 0;
    m_nHighBidder = 0;
    m_pGame->m_nBidCount = 0;
    StartStepTimer(TIMER_BID);
}

// Nobody bid before the dealer, who then holds the hand at the lowest bid without being asked.
bool CTableDlg::DealerIsBagged() const { return m_nBidder == m_nDealer && m_nHighBidder == 0; }

void CTableDlg::RunBidStep() {
    StopStepTimer();
    const u32 bidder = m_nBidder;
    const std::string name = DisplayName(bidder);
    ShowHand(bidder, true);
    if (DealerIsBagged()) {
        m_nHighBidder = m_nDealer;
        m_nHighBid = kBaggedBid;
        m_pGame->m_nWinningBid = static_cast<i32>(kBaggedBid);
        m_pGame->m_nWinningBidder = m_nDealer;
        AddLogLine("Dealer is bagged");
    } else {
        RedrawWindow();
        AddLogLine(Format("%s's turn to bid", name.c_str()));
        const u32 choice = SeatInput(bidder).ChooseBid({bidder, m_nHighBid, bidder == m_nDealer});
        if (!IsOpen()) return;  // closed while the prompt was open
        m_handRecord.bid[bidder - 1] = static_cast<i32>(choice);
        if (choice != 0) {
            const std::string bid = Format("%d", static_cast<int>(choice));
            AddLogLine(Format("%s bids %s", name.c_str(), bid.c_str()));
            SetDlgItemText(BidBoxId(bidder), bid);
            m_nHighBidder = bidder;
            m_nHighBid = choice;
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
    m_handRecord.biddingOver = true;
    AddLogLine(Format("The bid is %d by %s", static_cast<int>(m_nHighBid), DisplayName(m_nHighBidder).c_str()));
    if (!g_bShowAllCards) ShowHand(m_nHighBidder, true);
    RedrawWindow();
    StartTrumps();
}
