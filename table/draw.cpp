// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: after the discards, the engine deals one card per tick into the slots they emptied,
// seat by seat from the first seat that draws up to the dealer.
#include "table/table_dlg.h"

void CTableDlg::RunDrawStep() {
    ApplyAndShow(GameStep(ActionKind::DrawCard));
    PaceNextStep();
}
