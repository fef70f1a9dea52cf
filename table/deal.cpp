// SPDX-License-Identifier: GPL-3.0-or-later
// A new hand on the table and its deal: the engine deals one card per tick, three each and the
// kitty's three, then two more each.
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

// The table as a new hand finds it: the kitty back in the centre, the boxes empty.
void CTableDlg::ShowNewHand() {
    ShowKittyPanel(true);
    SetDiscardMode();
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) {
        SetDlgItemText(BidBoxId(seat), "");
        SetDlgItemText(DrawBoxId(seat), "");
        SetDlgItemText(TricksBoxId(seat), "");
    }
    ShowPlayedCards(false);
    for (u32 slot = 1; slot <= 3; ++slot) ShowCard(NO_CARD, CardPictureId(0, slot));
}

// The deal timer runs on from card to card until the bidding starts.
void CTableDlg::RunDealStep() {
    ApplyAndShow(GameStep(ActionKind::DealCard));
    if (Engine().Phase() == EnginePhase::Dealing) return;
    StopStepTimer();
    PaceNextStep();
}
