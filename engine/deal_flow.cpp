// SPDX-License-Identifier: GPL-3.0-or-later
// A new hand, its deal and the draw: one card per step. The deal gives three cards to each seat
// from the one after the dealer, then the kitty's three, then two more each; the draw fills the
// slots the discards emptied, seat by seat from the first seat that draws up to the dealer.
#include "engine/game_engine.h"
#include "model/trace.h"

void CGameEngine::StartHand(EventList& events) {
    m_nDealer = m_nDealer == 0 ? 1 : NextSeat(m_nDealer);
    m_nTurn = NextSeat(m_nDealer);
    m_deck.StartHand(static_cast<u32>(m_scores.size()));
    m_phase = EnginePhase::Dealing;
    m_bOffered = false;
    m_nKittyCards = 0;
    m_game.ResetHand();
    m_game.m_nDealer = m_nDealer;
    m_record.Start(m_nDealer);
    m_nTurnSlot = 1;
    m_game.ClearHands();
    events.push_back({EventKind::HandStarted, m_nDealer});
}

// The next card of the deck to the place the turn and slot point at.
void CGameEngine::PlaceNextCard(EventList& events) {
    const u32 card = m_deck.NextCard();
    m_game.PlaceCard(m_nTurn, m_nTurnSlot, card);
    if (m_nTurn == 0) m_nKittyCards = m_nTurnSlot;
    // The card's name is a string: it is only worth making for a line that is written.
    if (TraceHasSink())
        Trace(TRACE_FORMAT("Dealing player {} card {} {}"), static_cast<int>(m_nTurn), static_cast<int>(m_nTurnSlot),
              CardText(card));
    events.push_back({EventKind::CardDealt, m_nTurn, m_nTurnSlot, card});
}

void CGameEngine::SortHand(u32 seat, bool trumpsKnown, EventList& events) {
    m_game.SortHand(seat, trumpsKnown);
    events.push_back({EventKind::HandSorted, seat, 0, NO_CARD, trumpsKnown ? 1 : 0});
}

void CGameEngine::DealCard(EventList& events) {
    PlaceNextCard(events);
    if (m_nTurnSlot == 3) {
        if (m_nTurn == 0) {
            m_nTurn = NextSeat(m_nDealer);
            m_nTurnSlot = 4;
        } else {
            m_nTurn = m_nTurn == m_nDealer ? 0 : NextSeat(m_nTurn);
            m_nTurnSlot = 1;
        }
        return;
    }
    if (m_nTurnSlot < kHandSlots) {
        ++m_nTurnSlot;
        return;
    }
    SortHand(m_nTurn, false, events);
    if (m_nTurn != m_nDealer) {
        m_nTurn = NextSeat(m_nTurn);
        m_nTurnSlot = 4;
        return;
    }
    StartBidding(events);
}

void CGameEngine::StartDraw(EventList& events) {
    const u32 first = NextSeat(m_nDealer);
    // The walk below starts at the first seat that draws, so the seat after the dealer is
    // sorted here when it stands pat.
    if (m_game.m_nDrawCount[first - 1] == 0) SortHand(first, true, events);
    u32 drawer = first;
    while (m_game.m_nDrawCount[drawer - 1] == 0 && drawer != m_nDealer) drawer = NextSeat(drawer);
    if (m_game.m_nDrawCount[drawer - 1] == 0) {
        StartPlay(events);
        return;
    }
    m_phase = EnginePhase::Drawing;
    m_nTurn = drawer;
    m_nTurnSlot = 1;
    while (!SlotEmpty(m_nTurn, m_nTurnSlot)) ++m_nTurnSlot;
}

void CGameEngine::DrawCard(EventList& events) {
    PlaceNextCard(events);
    if (m_nTurnSlot == kHandSlots) {
        SortHand(m_nTurn, true, events);
        if (m_nTurn == m_nDealer) {
            StartPlay(events);
            return;
        }
        m_nTurn = NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    } else {
        ++m_nTurnSlot;
    }
    // Seats that stand pat cost no step; those passed before the dealer are sorted on the way.
    while (!SlotEmpty(m_nTurn, m_nTurnSlot)) {
        if (m_nTurnSlot < kHandSlots) {
            ++m_nTurnSlot;
            continue;
        }
        if (m_nTurn == m_nDealer) {
            StartPlay(events);
            return;
        }
        SortHand(m_nTurn, true, events);
        m_nTurn = NextSeat(m_nTurn);
        m_nTurnSlot = 1;
    }
}
