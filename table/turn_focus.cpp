// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard walk of a turn: when a seat's discard or play waits for it, the keyboard goes to
// its first box that can be ticked, or to its action button, so nobody has to Tab across the
// other seats' read-only boxes.
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::FocusTurnSeat() {
    const TablePhase phase = CurrentPhase();
    if (phase != TablePhase::Discarding && phase != TablePhase::Playing) return;
    const u32 turn = Engine().Turn();
    if (!IsPlayingSeat(turn) || IsTimerArmed(m_nTimer) || !IsControlShown(ActionButtonId(turn))) return;
    // The play step hid the boxes of the cards that may not be played.
    NameSeatControls(turn);
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        const int box = KeepBoxId(turn, slot);
        if (IsControlShown(box) && IsControlEnabled(box)) {
            GotoDlgCtrl(box);
            return;
        }
    }
    GotoDlgCtrl(ActionButtonId(turn));
}
