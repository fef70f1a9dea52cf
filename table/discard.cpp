// SPDX-License-Identifier: GPL-3.0-or-later
// Each seat keeps what it wants of its five cards, the bidder also from the kitty; the rest
// leave the hand and make the seat's draw count. The engine settles the discard; the seat's
// boxes and action button, or its computer, supply the choice.
#include "model/format.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::RunDiscardStep() {
    StopStepTimer();
    const u32 seat = Engine().Turn();
    const bool bidder = seat == Engine().HighBidder();
    Engine().Apply(GameStep(ActionKind::OfferKeeps));
    ISeatInput& input = SeatInput(seat);
    if (input.UsesActionButton()) {
        // The seat decides with its boxes, the model's suggestion ticked, and its action button.
        ShowSeatControls(seat, true);
        if (bidder) {
            ShowKittyKeeps(true);
            ShowKitty(true);
        }
        for (u32 slot = 1; slot <= kHandSlots; ++slot) {
            CheckDlgButton(KeepBoxId(seat, slot), Engine().IsSuggestedKeep(seat, slot));
        }
        if (bidder) {
            for (u32 slot = 1; slot <= kKittySlots; ++slot) {
                CheckDlgButton(KeepBoxId(0, slot), Engine().IsSuggestedKeep(0, slot));
            }
        }
    }
    AddLogLine(Format("%s's turn to discard", DisplayName(seat).c_str()));
    // Only at a table of five or six can the stock give back fewer than a whole hand.
    const u32 left = Engine().CardsLeftToDraw();
    if (left < kHandSlots) AddLogLine(Format("%d cards left to draw", static_cast<int>(left)));
    if (!input.UsesActionButton()) ConfirmDiscard(input.ChooseKeeps(seat));
}

// A discard needs at least one card kept.
void CTableDlg::OnDiscardBox(u32 seat) { EnableControl(ActionButtonId(seat), AnyKeepChecked(seat)); }

bool CTableDlg::AnyKeepChecked(u32 seat) {
    if (!IsPlayingSeat(seat)) return false;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (IsDlgButtonChecked(KeepBoxId(seat, slot))) return true;
    }
    return false;
}

void CTableDlg::ConfirmDiscard(const SeatKeeps& choice) {
    const u32 seat = Engine().Turn();
    Action keeps = KeepsAction(seat, choice.hand, choice.kitty);
    const u32 left = Engine().CardsLeftToDraw();
    if (Engine().DrawsAsked(keeps) > left) {
        // A person is told and chooses again; a computer is held to what the stock can give.
        if (SeatInput(seat).UsesActionButton()) {
            MessageBox(Format("Only %d cards left to draw", static_cast<int>(left)));
            return;
        }
        keeps = Engine().WithinDraw(keeps);
    }
    if (!ApplyAndShow(keeps) || !IsOpen()) return;
    PaceNextStep();
}
