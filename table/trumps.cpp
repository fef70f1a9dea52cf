// SPDX-License-Identifier: GPL-3.0-or-later
// The high bidder names trumps in one step.
#include "table/table_dlg.h"

void CTableDlg::RunTrumpStep() {
    StopStepTimer();
    const u32 bidder = Engine().HighBidder();
    // Trumps must be named; asking again keeps that true whatever the seat answers.
    for (;;) {
        const u32 suit = SeatInput(bidder).ChooseTrump(bidder);
        if (!IsOpen()) return;  // closed while the prompt was open
        if (ApplyAndShow(TrumpsAction(bidder, suit))) break;
    }
    PaceNextStep();
}
