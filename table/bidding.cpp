// SPDX-License-Identifier: GPL-3.0-or-later
// One seat's bid per tick, from the seat after the dealer round to the dealer.
#include "model/format.h"
#include "table/table_dlg.h"

void CTableDlg::RunBidStep() {
    StopStepTimer();
    const NextAction next = Engine().Next();
    const u32 bidder = Engine().Turn();
    ShowHand(bidder, true);
    Action action = GameStep(ActionKind::BagDealer);
    if (next.kind == ActionKind::Bid) {
        RedrawWindow();
        AddLogLine(Format("%s's turn to bid", DisplayName(bidder).c_str()));
        const BidRequest request{bidder, static_cast<u32>(Engine().HighBid()), bidder == Engine().Dealer()};
        const u32 choice = SeatInput(bidder).ChooseBid(request);
        if (!IsOpen()) return;  // closed while the prompt was open
        action = BidAction(bidder, static_cast<i32>(choice));
    }
    // A bid the rules do not allow is asked again.
    if (!ApplyAndShow(action)) {
        StartStepTimer(TIMER_BID);
        return;
    }
    PaceNextStep();
}
