// SPDX-License-Identifier: GPL-3.0-or-later
// The message log and the texts of the score list.
#include "model/format.h"
#include "table_dlg.h"

void CTableDlg::AddLogLine(std::string text) {
    const int index = m_lbLog.AddString(text);
    m_lbLog.SetCurSel(index);  // brings the newest line into view
}

std::string CTableDlg::ScoreText(i32 value) {
    // Widened so that the magnitude of the most negative value still fits.
    const long long wide = value;
    return wide < 0 ? Format("(%lld)", -wide) : Format("%lld", wide);
}

std::string CTableDlg::TallyText(u32 side) {
    if (!m_pEngine || side >= Engine().Settings().plan.sides) return std::string();
    const CPartnersGame& game = Engine().Game();
    return std::string(game.m_nThirties[side], 'T') + std::string(game.m_nSets[side], 'S');
}
