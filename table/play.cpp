// SPDX-License-Identifier: GPL-3.0-or-later
// One card per turn: the seat is offered its legal cards, one pre-selected where the choice is
// plain, and plays with its action button.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

bool IsPlayable(CGame& game, u32 seat, u32 slot) {
    return !game.m_bPlayed[seat - 1][slot - 1] && game.IsLegalPlay(seat, slot);
}

}  // namespace

// The high bidder leads the first trick.
void CTableDlg::StartPlay() {
    StopStepTimer();
    SetPlayMode();
    m_bPlayPhase = true;
    NextPlayTurn();
}

void CTableDlg::NextPlayTurn() { StartStepTimer(TIMER_PLAY); }

void CTableDlg::RunPlayStep() {
    StopStepTimer();
    const u32 seat = m_nTurn;
    AddLogLine(Format("%s's turn to play", DisplayName(seat).c_str()));
    m_pGame->ComputeLegalPlays(seat);
    ISeatInput& input = SeatInput(seat);
    if (!input.UsesActionButton()) {
        ConfirmPlay(input.ChoosePlaySlot(seat));
        return;
    }
    ShowSeatControls(seat, true);
    u32 playable = 0;
    u32 lastPlayable = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        const int box = KeepBoxId(seat, slot);
        if (IsPlayable(*m_pGame, seat, slot)) {
            CheckDlgButton(box, false);
            EnableControl(box, true);
            ++playable;
            lastPlayable = slot;
        } else {
            ShowControl(box, false);
            ShowControl(KeepLabelId(seat, slot), false);
        }
    }
    if (playable == 1) {
        ClickDlgButton(KeepBoxId(seat, lastPlayable));
    } else {
        EnableControl(ActionButtonId(seat), false);
    }
    if (m_pGame->m_nCardsInTrick > 0 && playable > 1) {
        const u32 slot = m_pGame->SuggestFollowSlot(seat);
        if (slot != 0 && IsPlayable(*m_pGame, seat, slot)) ClickDlgButton(KeepBoxId(seat, slot));
    }
}

// One card at a time is chosen for play.
void CTableDlg::OnPlayBox(u32 seat, u32 slot) {
    const bool checked = IsDlgButtonChecked(KeepBoxId(seat, slot));
    for (u32 other = 1; other <= kHandSlots; ++other) {
        if (other != slot) EnableControl(KeepBoxId(seat, other), !checked);
    }
    EnableControl(ActionButtonId(seat), checked);
}

void CTableDlg::ConfirmPlay(u32 slot) {
    const u32 seat = m_nTurn;
    // Only an unplayed legal card goes to the trick, whoever chose it.
    if (slot < 1 || slot > kHandSlots || !IsPlayable(*m_pGame, seat, slot)) return;
    const u32 card = m_pGame->m_nHand[seat - 1][slot - 1];
    m_pGame->PlayCard(seat, slot, card);
    m_handRecord.RecordPlay(seat, card);
    ShowCard(NO_CARD, CardPictureId(seat, slot));
    ShowCard(card, PlayedCardId(seat));
    AddLogLine(Format("%s plays card %s", DisplayName(seat).c_str(), CardText(card).c_str()));
    m_pGame->RemoveCard(seat, slot);
    CheckDlgButton(KeepBoxId(seat, slot), false);
    PullKeepBoxes();
    ShowSeatControls(seat, false);
    if (!m_pGame->IsTrickComplete()) {
        m_nTurn = m_pGame->NextSeat(seat);
        NextPlayTurn();
        return;
    }
    EndTrick();
}
