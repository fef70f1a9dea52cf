// Each seat keeps what it wants of its five cards, the bidder also from the kitty; the rest
// leave the hand and make the seat's draw count.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Moves the kitty cards whose boxes are ticked into the bidder's empty slots; the cards that
// find no room are refused with a message. Returns how many were taken.
std::uint32_t TakeKittyCards(CTableDlg& table, std::uint32_t seat) {
    CGame& game = *table.m_pGame;
    std::uint32_t taken = 0;
    std::uint32_t from = 1;
    for (std::uint32_t k = 1; k <= kKittySlots; ++k) {
        if (table.m_bKeepBox[CTableDlg::KeepValueIndex(0, k)] == 0) continue;
        std::uint32_t slot = from;
        while (slot <= kHandSlots && game.m_nHand[seat - 1][slot - 1] != NO_CARD) ++slot;
        if (slot > kHandSlots) {
            table.MessageBox("You can only keep 5 cards!!");
            continue;
        }
        const std::uint32_t card = game.m_nKitty[k - 1];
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
    for (std::uint32_t seat = 1; seat <= CTableDlg::ShownSeats(); ++seat) {
        table.ShowPlayedCard(seat, true);
        table.ShowCard(NO_CARD, PlayedCardId(seat));
    }
}

}  // namespace

void CTableDlg::RunDiscardStep() {
    StopStepTimer();
    const std::uint32_t seat = m_nTurn;
    const bool bidder = seat == m_nHighBidder;
    ShowSeatControls(seat, true);
    if (bidder) {
        ShowKittyKeeps(true);
        ShowKitty(true);
    }
    m_pGame->ChooseDiscards(seat, bidder);
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        CheckDlgButton(KeepBoxId(seat, slot), m_pGame->IsKept(seat, slot));
    }
    if (bidder) {
        for (std::uint32_t slot = 1; slot <= kKittySlots; ++slot) {
            CheckDlgButton(KeepBoxId(0, slot), m_pGame->IsKept(0, slot));
        }
    }
    AddLogLine(Format("%s's turn to discard", DisplayName(seat).c_str()));
}

void CTableDlg::OnKeepBox(std::uint32_t seat, std::uint32_t slot) {
    if (!IsPlayingSeat(seat) || slot < 1 || slot > kHandSlots) return;
    const bool checked = IsDlgButtonChecked(KeepBoxId(seat, slot));
    if (m_bPlayPhase) {
        // One card at a time is chosen for play.
        for (std::uint32_t other = 1; other <= kHandSlots; ++other) {
            if (other != slot) EnableControl(KeepBoxId(seat, other), !checked);
        }
        EnableControl(ActionButtonId(seat), checked);
    } else {
        EnableControl(ActionButtonId(seat), AnyKeepChecked(seat));
    }
    m_nPlaySlot = checked ? slot : 0;
}

bool CTableDlg::AnyKeepChecked(std::uint32_t seat) {
    if (!IsPlayingSeat(seat)) return false;
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        if (IsDlgButtonChecked(KeepBoxId(seat, slot))) return true;
    }
    return false;
}

void CTableDlg::OnActionButton() {
    PullKeepBoxes();
    // Only the button of the seat whose turn it is counts, and only while it can be pressed.
    const int button = ActionButtonId(m_nTurn);
    if (!IsPlayingSeat(m_nTurn) || !IsControlShown(button) || !IsControlEnabled(button)) return;
    if (m_bDiscardPhase) {
        ConfirmDiscard();
    } else if (m_bPlayPhase) {
        ConfirmPlay();
    }
}

void CTableDlg::ConfirmDiscard() {
    const std::uint32_t seat = m_nTurn;
    std::uint32_t draws = 0;
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        if (m_bKeepBox[KeepValueIndex(seat, slot)] != 0) continue;
        m_pGame->RemoveCard(seat, slot);
        ShowCard(NO_CARD, CardPictureId(seat, slot));
        ++draws;
    }
    if (seat == m_nHighBidder) {
        draws -= TakeKittyCards(*this, seat);
        ReplaceKittyWithTrickArea(*this);
    }
    m_pGame->m_nDrawCount[seat - 1] = draws;
    ShowSeatControls(seat, false);
    const std::string count = Format("%d", static_cast<int>(draws));
    SetDlgItemText(DrawBoxId(seat), count);
    AddLogLine(Format("%s draws %s", DisplayName(seat).c_str(), count.c_str()));
    if (seat != m_nDealer) {
        m_nTurn = m_pGame->NextSeat(seat);
        ShowSeatControls(m_nTurn, true);
        StartStepTimer(TIMER_DISCARD);
        return;
    }
    EndDiscardPhase();
}

void CTableDlg::EndDiscardPhase() {
    m_bDiscardPhase = false;
    const std::uint32_t first = m_pGame->NextSeat(m_nDealer);
    // The draw's walk starts at the first seat that draws, so the seat after the dealer is
    // sorted here when it stands pat.
    if (m_pGame->m_nDrawCount[first - 1] == 0) {
        m_pGame->SortHand(first, true);
        if (g_bShowAllCards) {
            ShowHand(first, false);
            ShowHand(first, true);
        }
    }
    std::uint32_t drawer = first;
    while (m_pGame->m_nDrawCount[drawer - 1] == 0 && drawer != m_nDealer) drawer = m_pGame->NextSeat(drawer);
    if (m_pGame->m_nDrawCount[drawer - 1] == 0) {
        ArmPlayPhase();
        return;
    }
    m_nTurn = drawer;
    m_nTurnSlot = 1;
    while (m_pGame->m_nHand[drawer - 1][m_nTurnSlot - 1] != NO_CARD) ++m_nTurnSlot;
    StartStepTimer(TIMER_DRAW);
}
