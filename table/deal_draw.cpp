// The deal, one card per tick to the seats and the kitty, and the draw that refills the
// slots emptied by the discards.
#include <algorithm>
#include <iterator>

#include "model/settings.h"
#include "model/trace.h"
#include "table/card_source.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Puts a fresh card at the cursor and shows it the way every dealt card is shown.
void DealCardAtCursor(CTableDlg& table) {
    const std::uint32_t card = table.DrawFreshCard();
    table.m_pGame->PlaceCard(table.m_nTurn, table.m_nTurnSlot, card);
    table.ShowCard(g_bShowAllCards ? card : HIDDEN_CARD, CardPictureId(table.m_nTurn, table.m_nTurnSlot));
    Trace(FMT_COMPILE("Dealing player {} card {} {}"), static_cast<int>(table.m_nTurn),
          static_cast<int>(table.m_nTurnSlot), CardText(card));
}

void SortWithTrumps(CTableDlg& table, std::uint32_t seat) {
    table.m_pGame->SortHand(seat, true);
    if (g_bShowAllCards) table.ShowHand(seat, true);
}

bool CursorSlotEmpty(const CTableDlg& table) {
    return table.m_pGame->m_nHand[table.m_nTurn - 1][table.m_nTurnSlot - 1] == NO_CARD;
}

}  // namespace

std::uint32_t CTableDlg::GetRandomCard() { return NextRandomValue() % 52; }

std::uint32_t CTableDlg::DrawFreshCard() {
    // At most 43 cards are used in a hand, so a free one always turns up.
    std::uint32_t card = GetRandomCard();
    while (m_bCardUsed[card]) card = GetRandomCard();
    m_bCardUsed[card] = true;
    return card;
}

void CTableDlg::NewHand() {
    m_nDealer = m_nDealer == 0 ? 1 : m_pGame->NextSeat(m_nDealer);
    m_nTurn = m_pGame->NextSeat(m_nDealer);
    std::fill(std::begin(m_bCardUsed), std::end(m_bCardUsed), false);
    ShowKittyPanel(true);
    SetDiscardMode();
    for (std::uint32_t seat = 1; seat <= ShownSeats(); ++seat) {
        SetDlgItemText(BidBoxId(seat), "");
        SetDlgItemText(DrawBoxId(seat), "");
        SetDlgItemText(TricksBoxId(seat), "");
        ShowPlayedCard(seat, false);
    }
    for (std::uint32_t slot = 1; slot <= 3; ++slot) ShowCard(NO_CARD, CardPictureId(0, slot));
    m_bPlayPhase = false;
    m_pGame->ResetHand();
    m_nTurnSlot = 1;
    m_pGame->ClearHands();
}

void CTableDlg::RunDealStep() {
    DealCardAtCursor(*this);
    if (m_nTurnSlot == 3) {
        if (m_nTurn == 0) {
            m_nTurn = m_pGame->NextSeat(m_nDealer);
            m_nTurnSlot = 4;
        } else {
            m_nTurn = m_nTurn == m_nDealer ? 0 : m_pGame->NextSeat(m_nTurn);
            m_nTurnSlot = 1;
        }
        return;
    }
    if (m_nTurnSlot < 5) {
        ++m_nTurnSlot;
        return;
    }
    m_pGame->SortHand(m_nTurn, false);
    if (g_bShowAllCards) ShowHand(m_nTurn, true);
    if (m_nTurn != m_nDealer) {
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 4;
        return;
    }
    StopStepTimer();
    m_nBidder = m_pGame->NextSeat(m_nDealer);
    m_nHighBid = 0;
    m_nHighBidder = 0;
    m_pGame->m_nBidCount = 0;
    StartStepTimer(TIMER_BID);
}

void CTableDlg::RunDrawStep() {
    DealCardAtCursor(*this);
    if (m_nTurnSlot == 5) {
        SortWithTrumps(*this, m_nTurn);
        if (m_nTurn == m_nDealer) {
            ArmPlayPhase();
            return;
        }
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    } else {
        ++m_nTurnSlot;
    }
    // Seats that stand pat cost no tick; those passed before the dealer are sorted on the way.
    while (!CursorSlotEmpty(*this)) {
        if (m_nTurnSlot < 5) {
            ++m_nTurnSlot;
            continue;
        }
        if (m_nTurn == m_nDealer) {
            ArmPlayPhase();
            return;
        }
        SortWithTrumps(*this, m_nTurn);
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    }
    StartStepTimer(TIMER_DRAW);
}
