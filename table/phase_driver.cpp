// Set-up of the table window, the step timers that advance a hand, and closing the window.
#include "model/partners_game.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {
constexpr int kLogExtentPixels = 500;
}  // namespace

bool CTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pGame = new CPartnersGame;
    m_nDealer = 0;
    m_bDiscardPhase = false;
    m_bPlayPhase = false;
    for (u32 seat = kSeats; seat > ShownSeats(); --seat) ShowSeatPanel(seat, false);
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) {
        ShowSeatControls(seat, false);
        for (u32 slot = 1; slot <= kHandSlots; ++slot) ShowCard(NO_CARD, CardPictureId(seat, slot));
        if (!g_strPlayerName[seat - 1].empty()) SetDlgItemText(PanelFrameId(seat), DisplayName(seat));
    }
    SetUpDisplay();
    ShowKittyKeeps(false);
    m_lbLog.SetHorizontalExtent(kLogExtentPixels);
    NewHand();
    // The window shows at once and settles for a moment before the first card moves; the
    // pause is the table's one timer, so closing ends it like any step.
    StartStepTimer(TIMER_OPENING, kOpeningPauseMs);
    return true;
}

void CTableDlg::OnTimer(unsigned id) {
    if (IsOpen() && SeatReadyFor(id)) {
        switch (id) {
        case TIMER_DEAL: RunDealStep(); break;
        case TIMER_BID: RunBidStep(); break;
        case TIMER_TRUMP: RunTrumpStep(); break;
        case TIMER_DISCARD: RunDiscardStep(); break;
        case TIMER_DRAW: RunDrawStep(); break;
        case TIMER_PLAY: RunPlayStep(); break;
        case TIMER_OPENING:
            if (m_nTimer == TIMER_OPENING) StartStepTimer(TIMER_DEAL);
            break;
        default: break;
        }
        FocusTurnSeat();
    }
    CDialog::OnTimer(id);
}

void CTableDlg::OnOK() {
    if (MayEndGame()) CloseTable(IDOK);
}

void CTableDlg::OnCancel() {
    if (MayEndGame()) CloseTable(IDCANCEL);
}

// A close can come while a step waits in a prompt or a message box, so the game stays until the
// table object goes; the step sees the table closed when its nested loop returns and leaves.
void CTableDlg::CloseTable(int result) {
    StopStepTimer();
    for (auto& input : m_pSeatInput) input->TableEnded();
    EndDialog(result);
}

void CTableDlg::StopStepTimer() {
    if (m_nTimer != 0) KillTimer(m_nTimer);
    m_bStepTimerArmed = false;
}

void CTableDlg::StartStepTimer(unsigned id, unsigned periodMs) {
    // Only one step timer at a time, whoever forgot to stop the last one.
    StopStepTimer();
    m_nTimer = SetTimer(id, periodMs);
    m_bStepTimerArmed = m_nTimer != 0;
    PrepareSeatFor(id);
}

bool CTableDlg::AwaitsSeat(u32 seat) const {
    if (!IsOpen() || m_bStepTimerArmed || m_bConfirming || seat != m_nTurn || !IsPlayingSeat(seat)) return false;
    const TablePhase phase = CurrentPhase();
    return phase == TablePhase::Discarding || phase == TablePhase::Playing;
}

TablePhase CTableDlg::CurrentPhase() const {
    // The waiting phases have no timer running, so their flags come first; the stopped timer
    // of a prompt's step still names the step.
    if (m_bPlayPhase) return m_pGame && m_pGame->m_bGameOver ? TablePhase::GameOver : TablePhase::Playing;
    if (m_bDiscardPhase) return TablePhase::Discarding;
    switch (m_nTimer) {
    case TIMER_BID: return TablePhase::Bidding;
    case TIMER_TRUMP: return TablePhase::NamingTrumps;
    case TIMER_DRAW: return TablePhase::Drawing;
    default: return TablePhase::Dealing;
    }
}
