// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the seat frames: they mark whose turn it is to bid, and the high bidder until
// trumps are named. They follow the table's state, so any repaint shows the same thing.
#include "control_ids.h"
#include "table_dlg.h"

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kLightGrey{240, 240, 240};

u32 SeatOfFrame(int id) {
    for (u32 seat = 1; seat <= kSeats; ++seat) {
        if (PanelFrameId(seat) == id) return seat;
    }
    return 0;
}

}  // namespace

bool CTableDlg::FrameColour(int id, Rgb& colour) const {
    const u32 seat = SeatOfFrame(id);
    if (seat == 0 || !m_pGame) return false;

    const TablePhase phase = CurrentPhase();
    if (phase == TablePhase::Bidding && m_nBidder != 0) {
        if (seat == m_nBidder) {
            colour = kGreen;
            return true;
        }
        // The seat that has just bid; the first bidder of a hand has nobody before it. The
        // model orders only the seats it plays.
        if (!IsPlayingSeat(seat) || !IsPlayingSeat(m_nDealer)) return false;
        const bool firstBidder = m_nBidder == m_pGame->NextSeat(m_nDealer);
        if (!firstBidder && m_pGame->NextSeat(seat) == m_nBidder) {
            colour = kLightGrey;
            return true;
        }
        return false;
    }

    // From the last bid to the discards the high bidder names trumps. The bidding step repaints
    // the window once the auction is over, before the trump step's timer is armed.
    const bool auctionOver = phase == TablePhase::NamingTrumps || (phase == TablePhase::Bidding && m_nBidder == 0);
    if (auctionOver && seat == m_nHighBidder) {
        colour = m_pGame->m_nTrumpSuit == NO_TRUMP ? kGreen : kLightGrey;
        return true;
    }
    return false;
}

bool CTableDlg::OnCtlColor(int id, Rgb& background) { return FrameColour(id, background); }
