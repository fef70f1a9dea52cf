// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up of the table window, the step timers that pace the engine's steps, and closing the
// window.
#include <algorithm>

#include "model/name_text.h"
#include "model/settings.h"
#include "table/card_source.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {
constexpr int kLogExtentPixels = 500;

// The game the launcher's choices describe.
GameSettings TableGameSettings() {
    GameSettings settings;
    settings.players = g_nPlayers;
    settings.gameType = g_nGameType;
    settings.plan = ChosenSeatPlan();
    settings.doubleShoots = g_bDoubleShoots;
    std::copy(std::begin(g_strPlayerName), std::end(g_strPlayerName), std::begin(settings.playerNames));
    settings.deck = TakeDeckSource();
    return settings;
}
}  // namespace

SeatPlan ChosenSeatPlan() {
    // Without the launcher's choice (a test's table, say), today's four seats in two partnerships.
    const bool chosen = g_nPlayers >= 2 && g_nPlayers <= kMaxSeats && g_nGameType >= 1;
    return chosen ? SeatPlanFor(g_nPlayers, g_nGameType) : PartnersPlan();
}

bool CTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pEngine = std::make_unique<CGameEngine>(TableGameSettings());
    for (u32 seat = kSeats; seat > ShownSeats(); --seat) ShowSeatPanel(seat, false);
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) {
        ShowSeatControls(seat, false);
        for (u32 slot = 1; slot <= kHandSlots; ++slot) ShowCard(NO_CARD, CardPictureId(seat, slot));
        if (!g_strPlayerName[seat - 1].empty())
            SetDlgItemText(PanelFrameId(seat), WithAmpersandsDoubled(DisplayName(seat)));
    }
    SetUpDisplay();
    ShowKittyKeeps(false);
    m_lbLog.SetHorizontalExtent(kLogExtentPixels);
    ShowNewHand();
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

// The engine's own steps are paced by the timer of their phase; a seat's decision is asked by
// the step that offers it. The end of a trick, the score and the next hand follow at once.
void CTableDlg::PaceNextStep() {
    for (;;) {
        switch (Engine().Next().kind) {
        case ActionKind::DealCard: StartStepTimer(TIMER_DEAL); return;
        case ActionKind::BagDealer:
        case ActionKind::Bid: StartStepTimer(TIMER_BID); return;
        case ActionKind::NameTrumps: StartStepTimer(TIMER_TRUMP); return;
        case ActionKind::OfferKeeps: StartStepTimer(TIMER_DISCARD); return;
        case ActionKind::DrawCard: StartStepTimer(TIMER_DRAW); return;
        case ActionKind::OfferPlay: StartStepTimer(TIMER_PLAY); return;
        case ActionKind::Keeps:
        case ActionKind::PlayCard: return;  // the seat's turn is open
        case ActionKind::EndTrick:
        case ActionKind::ScoreHand:
        case ActionKind::StartHand:
            if (Engine().Phase() == EnginePhase::GameOver || !ApplyAndShow(GameStep(Engine().Next().kind))) return;
            if (!IsOpen()) return;
            break;
        }
    }
}

bool CTableDlg::ApplyAndShow(const Action& action) {
    const ApplyResult result = Engine().Apply(action);
    for (const Event& event : result.events) {
        if (!ShowEvent(event, action.kind)) break;
    }
    return result.Applied();
}

bool CTableDlg::AwaitsSeat(u32 seat) const {
    if (!IsOpen() || !m_pEngine || m_bStepTimerArmed || m_bConfirming || !IsPlayingSeat(seat)) return false;
    if (seat != Engine().Turn() || !Engine().TurnOffered()) return false;
    const TablePhase phase = CurrentPhase();
    return phase == TablePhase::Discarding || phase == TablePhase::Playing;
}

TablePhase CTableDlg::CurrentPhase() const {
    if (!m_pEngine) return TablePhase::Dealing;
    switch (Engine().Phase()) {
    case EnginePhase::Dealing: return TablePhase::Dealing;
    case EnginePhase::Bidding: return TablePhase::Bidding;
    case EnginePhase::NamingTrumps: return TablePhase::NamingTrumps;
    case EnginePhase::Discarding: return TablePhase::Discarding;
    case EnginePhase::Drawing: return TablePhase::Drawing;
    case EnginePhase::GameOver: return TablePhase::GameOver;
    default: return TablePhase::Playing;  // the hand's last trick until the next deal
    }
}
