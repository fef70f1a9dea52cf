// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's construction, its message table and the binding of its controls.
#include "table_dlg.h"

#include <algorithm>

#include "control_ids.h"
#include "model/settings.h"
#include "res/resource_ids.h"

namespace {

constexpr int kKittyValues = 25;  // m_bKeepBox: kitty entries follow seats 1..5
constexpr int kSeat6Values = 28;  // and seat 6 comes last

// Exchanges every keep value with its box, the kitty included.
void ExchangeKeepValues(CDataExchange& dx, int (&values)[33]) {
    for (u32 seat = 0; seat <= kSeats; ++seat) {
        for (u32 slot = 1; slot <= SlotsOf(seat); ++slot) {
            DDX_Check(dx, KeepBoxId(seat, slot), values[CTableDlg::KeepValueIndex(seat, slot)]);
        }
    }
}

}  // namespace

CTableDlg::CTableDlg(CDialog* parent)
    : CDialog(IDD_TABLE, parent),
      m_bKeepBox{},
      m_nPlaySlot(0),
      m_nTimer(0),
      m_bStepTimerArmed(false),
      m_bConfirming(false) {
    // "&Close" is the template's default button, and a game must not end on one stray Enter.
    SetEnterPressesFocusedButtonOnly(true);
    BindSeatControls();
}

CTableDlg::~CTableDlg() = default;

void CTableDlg::DoDataExchange(CDataExchange& dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SCORES, m_lcScores);
    DDX_Control(dx, IDC_LOG, m_lbLog);
    for (u32 seat = 1; seat <= kSeats; ++seat) {
        DDX_Control(dx, ActionButtonId(seat), m_btnAction[seat - 1]);
    }
    ExchangeKeepValues(dx, m_bKeepBox);
}

void CTableDlg::PushKeepBoxes() {
    CDataExchange dx{this, false};
    ExchangeKeepValues(dx, m_bKeepBox);
}

void CTableDlg::PullKeepBoxes() {
    CDataExchange dx{this, true};
    ExchangeKeepValues(dx, m_bKeepBox);
}

u32 CTableDlg::ShownSeats() const { return m_pEngine ? Engine().Settings().plan.seats : kPlayingSeats; }

// -1 for a seat or slot that has no keep box.
int CTableDlg::KeepValueIndex(u32 seat, u32 slot) {
    if (seat > kSeats || slot < 1 || slot > SlotsOf(seat)) return -1;
    const int k = static_cast<int>(slot) - 1;
    if (seat == 0) return kKittyValues + k;
    if (seat == kSeats) return kSeat6Values + k;
    return static_cast<int>(seat - 1) * static_cast<int>(kHandSlots) + k;
}
