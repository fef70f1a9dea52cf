// SPDX-License-Identifier: GPL-3.0-or-later
// A bright green block with the caption in black; no border or pushed look. The keyboard focus
// is marked, since a turn is played from the keyboard and Enter presses only the focused button.
#include "action_button.h"

void CActionButton::DrawItem(CDrawContext& dc, const CRect& rect) {
    dc.FillSolidRect(rect, Rgb{0, 255, 0});
    dc.SetTextColor(Rgb{0, 0, 0});
    dc.DrawTextCentred(GetWindowText(), rect);
    if (dc.HasFocus()) dc.DrawFocusRect(rect);
}
