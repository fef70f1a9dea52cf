// SPDX-License-Identifier: GPL-3.0-or-later
// One card per turn: the seat is offered its legal cards, one pre-selected where the choice is
// plain, and plays with its action button.
#include "model/format.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::RunPlayStep() {
    StopStepTimer();
    const u32 seat = Engine().Turn();
    AddLogLine(Format("%s's turn to play", DisplayName(seat).c_str()));
    Engine().Apply(GameStep(ActionKind::OfferPlay));
    ISeatInput& input = SeatInput(seat);
    if (!input.UsesActionButton()) {
        // Held to a card the rules allow, so that a computer's mistake cannot stop the game.
        ConfirmPlay(Engine().PlayableSlot(input.ChoosePlaySlot(seat)));
        return;
    }
    ShowSeatControls(seat, true);
    u32 playable = 0;
    u32 lastPlayable = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        const int box = KeepBoxId(seat, slot);
        if (Engine().IsPlayable(seat, slot)) {
            CheckDlgButton(box, false);
            EnableControl(box, true);
            ++playable;
            lastPlayable = slot;
        } else {
            ShowControl(box, false);
            ShowControl(KeepLabelId(seat, slot), false);
        }
    }
    if (playable == 1) {
        ClickDlgButton(KeepBoxId(seat, lastPlayable));
    } else {
        EnableControl(ActionButtonId(seat), false);
    }
    const u32 suggested = Engine().SuggestedPlaySlot();
    if (suggested != 0 && Engine().IsPlayable(seat, suggested)) ClickDlgButton(KeepBoxId(seat, suggested));
}

// One card at a time is chosen for play.
void CTableDlg::OnPlayBox(u32 seat, u32 slot) {
    const bool checked = IsDlgButtonChecked(KeepBoxId(seat, slot));
    for (u32 other = 1; other <= kHandSlots; ++other) {
        if (other != slot) EnableControl(KeepBoxId(seat, other), !checked);
    }
    EnableControl(ActionButtonId(seat), checked);
}

// Only an unplayed legal card goes to the trick, whoever chose it: the engine refuses any other.
void CTableDlg::ConfirmPlay(u32 slot) {
    if (!ApplyAndShow(PlayAction(Engine().Turn(), slot))) return;
    PaceNextStep();
}
