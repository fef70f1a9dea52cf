// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the table ends its game, so while the game is on the player is asked first: one stray
// key must not lose a game.
#include "table/table_dlg.h"

bool CTableDlg::MayEndGame() {
    if (!IsOpen() || CurrentPhase() == TablePhase::GameOver) return true;
    // Nothing moves under the question; a No goes on where the table stood.
    const bool stepping = m_bStepTimerArmed;
    StopStepTimer();
    if (AskYesNo("End this game?") == IDYES) return true;
    if (stepping) StartStepTimer(m_nTimer);
    return false;
}
