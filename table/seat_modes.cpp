// SPDX-License-Identifier: GPL-3.0-or-later
// The two modes of the seat panels: boxes mark the cards to keep, or the card to play.
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Captions every action button and box label, and unticks every seat box (not the kitty's).
void SetSeatMode(CTableDlg& table, const char* button, const char* label) {
    for (u32 seat = 1; seat <= kSeats; ++seat) {
        table.SetDlgItemText(ActionButtonId(seat), button);
        for (u32 slot = 1; slot <= kHandSlots; ++slot) {
            table.SetDlgItemText(KeepLabelId(seat, slot), label);
            table.m_bKeepBox[CTableDlg::KeepValueIndex(seat, slot)] = 0;
        }
        table.NameSeatControls(seat);
    }
    table.PushKeepBoxes();
}

}  // namespace

void CTableDlg::SetDiscardMode() { SetSeatMode(*this, "&Discard", "Keep"); }

void CTableDlg::SetPlayMode() {
    m_nPlaySlot = 0;
    SetSeatMode(*this, "&Play", "Play");
    for (u32 seat = 1; seat <= kSeats; ++seat) {
        for (u32 slot = 1; slot <= kHandSlots; ++slot) EnableControl(KeepBoxId(seat, slot), true);
    }
}
