// SPDX-License-Identifier: GPL-3.0-or-later
// Each seat keeps what it wants of its five cards, the bidder also from the kitty; the rest
// leave the hand and make the seat's draw count.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Moves the kitty cards whose boxes are ticked into the bidder's empty slots; the cards that
// find no room are refused with a message. Returns how many were taken; a table closed under
// a message takes no more.
u32 TakeKittyCards(CTableDlg& table, u32 seat, const SeatKeeps& choice) {
    CGame& game = *table.m_pGame;
    u32 taken = 0;
    u32 from = 1;
    for (u32 k = 1; k <= kKittySlots; ++k) {
        if (!choice.kitty[k - 1]) continue;
        u32 slot = from;
        while (slot <= kHandSlots && game.m_nHand[seat - 1][slot - 1] != NO_CARD) ++slot;
        if (slot > kHandSlots) {
            table.MessageBox("You can only keep 5 cards!!");
            if (!table.IsOpen()) break;
            continue;
        }
        const u32 card = game.m_nKitty[k - 1];
        game.PlaceCard(seat, slot, card);
        if (g_bShowAllCards) table.ShowCard(card, CardPictureId(seat, slot));
        ++taken;
        from = slot + 1;
    }
    return taken;
}

// The kitty is settled: its place in the centre becomes the trick area.
void ReplaceKittyWithTrickArea(CTableDlg& table) {
    table.ShowKittyPanel(false);
    table.ShowKittyKeeps(false);
    for (u32 seat = 1; seat <= CTableDlg::ShownSeats(); ++seat) table.ShowCard(NO_CARD, PlayedCardId(seat));
    table.ShowPlayedCards(true);
}

}  // namespace

void CTableDlg::StartDiscards() {
    m_nTurn = m_pGame->NextSeat(m_nDealer);
    m_bDiscardPhase = true;
    StartStepTimer(TIMER_DISCARD);
}

void CTableDlg::RunDiscardStep() {
    StopStepTimer();
    const u32 seat = m_nTurn;
    const bool bidder = seat == m_nHighBidder;
    m_pGame->ChooseDiscards(seat, bidder);
    ISeatInput& input = SeatInput(seat);
    if (input.UsesActionButton()) {
        // The seat decides with its boxes, the model's suggestion ticked, and its action button.
        ShowSeatControls(seat, true);
        if (bidder) {
            ShowKittyKeeps(true);
            ShowKitty(true);
        }
        for (u32 slot = 1; slot <= kHandSlots; ++slot) {
            CheckDlgButton(KeepBoxId(seat, slot), m_pGame->IsKept(seat, slot));
        }
        if (bidder) {
            for (u32 slot = 1; slot <= kKittySlots; ++slot) {
                CheckDlgButton(KeepBoxId(0, slot), m_pGame->IsKept(0, slot));
            }
        }
    }
    AddLogLine(Format("%s's turn to discard", DisplayName(seat).c_str()));
    if (!input.UsesActionButton()) ConfirmDiscard(input.ChooseKeeps(seat));
}

// A discard needs at least one card kept.
void CTableDlg::OnDiscardBox(u32 seat) { EnableControl(ActionButtonId(seat), AnyKeepChecked(seat)); }

bool CTableDlg::AnyKeepChecked(u32 seat) {
    if (!IsPlayingSeat(seat)) return false;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (IsDlgButtonChecked(KeepBoxId(seat, slot))) return true;
    }
    return false;
}

void CTableDlg::ConfirmDiscard(const SeatKeeps& choice) {
    const u32 seat = m_nTurn;
    const CardMask held = HeldCards(seat);
    u32 draws = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (choice.hand[slot - 1]) continue;
        m_pGame->RemoveCard(seat, slot);
        ShowCard(NO_CARD, CardPictureId(seat, slot));
        ++draws;
    }
    if (seat == m_nHighBidder) {
        draws -= TakeKittyCards(*this, seat, choice);
        if (!IsOpen()) return;
        ReplaceKittyWithTrickArea(*this);
    }
    m_pGame->m_nDrawCount[seat - 1] = draws;
    RecordDiscard(seat, held, draws);
    ShowSeatControls(seat, false);
    const std::string count = Format("%d", static_cast<int>(draws));
    SetDlgItemText(DrawBoxId(seat), count);
    AddLogLine(Format("%s draws %s", DisplayName(seat).c_str(), count.c_str()));
    if (seat != m_nDealer) {
        m_nTurn = m_pGame->NextSeat(seat);
        if (SeatInput(m_nTurn).UsesActionButton()) ShowSeatControls(m_nTurn, true);
        StartStepTimer(TIMER_DISCARD);
        return;
    }
    m_bDiscardPhase = false;
    StartDraw();
}
