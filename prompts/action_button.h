// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's action buttons: a green block with the caption in black, with a focus mark.
#include "toolkit/controls.h"

class CActionButton : public CButton {
public:
    void DrawItem(CDrawContext& dc, const CRect& rect) override;
};
