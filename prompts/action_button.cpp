// A bright green block with the caption in black; no border, focus or pushed look.
#include "action_button.h"

void CActionButton::DrawItem(CDrawContext& dc, const CRect& rect) {
    dc.FillSolidRect(rect, Rgb{0, 255, 0});
    dc.SetTextColor(Rgb{0, 0, 0});
    dc.DrawTextCentred(GetWindowText(), rect);
}
