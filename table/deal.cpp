// SPDX-License-Identifier: GPL-3.0-or-later
// A new hand and its deal: one card per tick to the seats and the kitty, three each and the
// kitty's three, then two more each.
#include <algorithm>
#include <iterator>

#include "model/settings.h"
#include "model/trace.h"
#include "table/card_source.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

u32 CTableDlg::GetRandomCard() { return NextRandomValue() % 52; }

u32 CTableDlg::DrawFreshCard() {
    // At most 43 cards are used in a hand, so a free one always turns up.
    u32 card = GetRandomCard();
    while (m_bCardUsed[card]) card = GetRandomCard();
    m_bCardUsed[card] = true;
    return card;
}

// Puts a fresh card at the cursor and shows it the way every dealt or drawn card is shown.
void CTableDlg::DealCardAtCursor() {
    const u32 card = DrawFreshCard();
    m_pGame->PlaceCard(m_nTurn, m_nTurnSlot, card);
    ShowCard(HandAlwaysFaceUp(m_nTurn) ? card : HIDDEN_CARD, CardPictureId(m_nTurn, m_nTurnSlot));
    Trace(TRACE_FORMAT("Dealing player {} card {} {}"), static_cast<int>(m_nTurn), static_cast<int>(m_nTurnSlot),
          CardText(card));
}

void CTableDlg::NewHand() {
    m_nDealer = m_nDealer == 0 ? 1 : m_pGame->NextSeat(m_nDealer);
    m_nTurn = m_pGame->NextSeat(m_nDealer);
    std::fill(std::begin(m_bCardUsed), std::end(m_bCardUsed), false);
    ShowKittyPanel(true);
    SetDiscardMode();
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) {
        SetDlgItemText(BidBoxId(seat), "");
        SetDlgItemText(DrawBoxId(seat), "");
        SetDlgItemText(TricksBoxId(seat), "");
    }
    ShowPlayedCards(false);
    for (u32 slot = 1; slot <= 3; ++slot) ShowCard(NO_CARD, CardPictureId(0, slot));
    m_bPlayPhase = false;
    m_pGame->ResetHand();
    m_handRecord.Start(m_nDealer);
    m_nTurnSlot = 1;
    m_pGame->ClearHands();
}

void CTableDlg::StartDeal() {
    NewHand();
    StartStepTimer(TIMER_DEAL);
}

void CTableDlg::RunDealStep() {
    DealCardAtCursor();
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
    if (HandAlwaysFaceUp(m_nTurn)) ShowHand(m_nTurn, true);
    if (m_nTurn != m_nDealer) {
        m_nTurn = m_pGame->NextSeat(m_nTurn);
        m_nTurnSlot = 4;
        return;
    }
    StopStepTimer();
    StartBidding();
}
