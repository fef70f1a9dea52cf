// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's boxes and action button, and the input behind each seat: clicks go to the phase
// that waits for them; a seat is a person's unless the program's setting gives it the computer.
#include "table/computer_input.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::BindSeatControls() {
    // Every panel can play; the game in play says which do. The kitty's boxes never act.
    for (u32 seat = 1; seat <= kSeats; ++seat) {
        m_pSeatInput[seat - 1] = MakeSeatInput(*this, seat);
        OnClicked(ActionButtonId(seat), [this, seat] { OnActionButton(seat); });
        for (u32 slot = 1; slot <= kHandSlots; ++slot) {
            OnClicked(KeepBoxId(seat, slot), [this, seat, slot] { OnKeepBox(seat, slot); });
        }
    }
}

ISeatInput& CTableDlg::SeatInput(u32 seat) { return *m_pSeatInput[IsPlayingSeat(seat) ? seat - 1 : 0]; }

void CTableDlg::SetSeatInput(u32 seat, std::unique_ptr<ISeatInput> input) {
    if (IsPlayingSeat(seat) && input) m_pSeatInput[seat - 1] = std::move(input);
}

void CTableDlg::OnKeepBox(u32 seat, u32 slot) {
    if (!AwaitsSeat(seat) || slot < 1 || slot > kHandSlots) return;
    if (CurrentPhase() == TablePhase::Playing) {
        OnPlayBox(seat, slot);
    } else {
        OnDiscardBox(seat);
    }
    // Whatever the phase, the box last ticked is the card a play would take.
    m_nPlaySlot = IsDlgButtonChecked(KeepBoxId(seat, slot)) ? slot : 0;
}

void CTableDlg::OnActionButton(u32 seat) {
    // Only while the seat's turn waits for it, and only while the button can be pressed.
    const int button = ActionButtonId(seat);
    if (!AwaitsSeat(seat) || !IsControlShown(button) || !IsControlEnabled(button)) return;
    PullKeepBoxes();
    ISeatInput& input = SeatInput(seat);
    // A confirmation can wait in a message box; no click counts until it is done.
    m_bConfirming = true;
    switch (CurrentPhase()) {
    case TablePhase::Discarding: ConfirmDiscard(input.ChooseKeeps(seat)); break;
    case TablePhase::Playing: ConfirmPlay(input.ChoosePlaySlot(seat)); break;
    default: break;
    }
    m_bConfirming = false;
}
