// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows of the hands when some seats are played by the computer: nobody looks
// at a computer's cards, and a person alone at the table looks only at their own.
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

bool CTableDlg::IsComputerSeat(u32 seat) const {
    return IsPlayingSeat(seat) && m_pSeatInput[seat - 1] && !m_pSeatInput[seat - 1]->UsesActionButton();
}

u32 CTableDlg::LonePersonSeat() const {
    u32 person = 0;
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) {
        if (IsComputerSeat(seat)) continue;
        if (person != 0) return 0;
        person = seat;
    }
    return person;
}

bool CTableDlg::HandAlwaysFaceUp(u32 seat) const { return g_bShowAllCards || (seat != 0 && seat == LonePersonSeat()); }
