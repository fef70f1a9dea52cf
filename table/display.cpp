// SPDX-License-Identifier: GPL-3.0-or-later
// Showing cards and the seat panels, hands and kitty.
#include "control_ids.h"
#include "model/settings.h"
#include "res/resource_ids.h"
#include "table_dlg.h"

namespace {

int BitmapOf(u32 code) {
    if (code == HIDDEN_CARD) return IDB_CARD_BACK;
    if (code < 52) return IDB_CARD_FIRST + static_cast<int>(code);
    return IDB_CARD_BLANK;  // NO_CARD, and anything that is not a card
}

// Shown enabled, as a turn and the trick need them, or hidden.
void ShowEnabled(CTableDlg& table, const std::vector<int>& ids, bool show) {
    table.ShowControls(ids, show);
    if (show)
        for (int id : ids) table.EnableControl(id, true);
}

}  // namespace

std::vector<int> CTableDlg::KittyPanelIds() {
    std::vector<int> ids{IDC_KITTY_FRAME};
    for (u32 slot = 1; slot <= kKittySlots; ++slot) ids.push_back(CardPictureId(0, slot));
    return ids;
}

std::vector<int> CTableDlg::PlayedCardIds() const {
    std::vector<int> ids;
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) ids.push_back(PlayedCardId(seat));
    return ids;
}

std::vector<int> CTableDlg::KittyKeepIds() {
    std::vector<int> ids;
    for (u32 slot = 1; slot <= kKittySlots; ++slot) ids.insert(ids.end(), {KeepBoxId(0, slot), KeepLabelId(0, slot)});
    return ids;
}

void CTableDlg::ShowCard(u32 code, int id) { SetPictureBitmap(id, BitmapOf(code)); }

void CTableDlg::ShowHand(u32 seat, bool show) {
    if (!IsSeat(seat)) return;
    // A computer's cards are not shown for its turn; the lone person's are never turned down.
    show = show ? g_bShowAllCards || !IsComputerSeat(seat) : seat == LonePersonSeat();
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        const u32 card = m_pEngine ? Engine().Game().m_nHand[seat - 1][slot - 1] : NO_CARD;
        const bool faceDown = !show && card != NO_CARD;
        ShowCard(faceDown ? HIDDEN_CARD : card, CardPictureId(seat, slot));
    }
}

void CTableDlg::ShowKitty(bool show) {
    for (u32 slot = 1; slot <= kKittySlots; ++slot) {
        const u32 card = m_pEngine ? Engine().Game().m_nKitty[slot - 1] : NO_CARD;
        ShowCard(show ? card : HIDDEN_CARD, CardPictureId(0, slot));
    }
    NameKittyBoxes();
}

void CTableDlg::ShowSeatPanel(u32 seat, bool show) {
    for (int id : PanelControlIds(seat)) ShowControl(id, show);
}

void CTableDlg::ShowSeatControls(u32 seat, bool show) {
    if (!IsSeat(seat)) return;
    ShowEnabled(*this, TurnControlIds(seat), show);
    // With every card face up already there is nothing to turn.
    if (!g_bShowAllCards) ShowHand(seat, show);
    NameSeatControls(seat);
}

void CTableDlg::ShowPlayedCard(u32 seat, bool show) {
    const int id = PlayedCardId(seat);
    if (id != 0) ShowEnabled(*this, {id}, show);
}

void CTableDlg::ShowPlayedCards(bool show) { ShowEnabled(*this, PlayedCardIds(), show); }

void CTableDlg::ShowKittyPanel(bool show) { ShowControls(KittyPanelIds(), show); }

void CTableDlg::ShowKittyKeeps(bool show) {
    ShowControls(KittyKeepIds(), show);
    for (u32 slot = 1; slot <= kKittySlots; ++slot) m_bKeepBox[KeepValueIndex(0, slot)] = 0;
    PushKeepBoxes();
    NameKittyBoxes();
}
