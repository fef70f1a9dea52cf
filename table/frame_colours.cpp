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
    if (seat == 0 || !m_pEngine) return false;
    const CGameEngine& engine = Engine();

    const TablePhase phase = CurrentPhase();
    if (phase == TablePhase::Bidding) {
        const u32 bidder = engine.Turn();
        if (seat == bidder) {
            colour = kGreen;
            return true;
        }
        // The seat that has just bid; the first bidder of a hand has nobody before it. The
        // engine orders only the seats it plays.
        if (!engine.Settings().plan.HasSeat(seat) || !engine.Settings().plan.HasSeat(engine.Dealer())) return false;
        const bool firstBidder = bidder == engine.NextSeat(engine.Dealer());
        if (!firstBidder && engine.NextSeat(seat) == bidder) {
            colour = kLightGrey;
            return true;
        }
        return false;
    }

    // From the last bid to the discards the high bidder names trumps. The trump step repaints
    // the window once trumps are named, before the discard step's timer is armed.
    const bool auctionOver =
        phase == TablePhase::NamingTrumps || (phase == TablePhase::Discarding && m_nTimer == TIMER_TRUMP);
    if (auctionOver && seat == engine.HighBidder()) {
        colour = engine.TrumpSuit() == NO_TRUMP ? kGreen : kLightGrey;
        return true;
    }
    return false;
}

bool CTableDlg::OnCtlColor(int id, Rgb& background) { return FrameColour(id, background); }
