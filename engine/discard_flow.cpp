// SPDX-License-Identifier: GPL-3.0-or-later
// Each seat keeps what it wants of its five cards, the bidder also from the kitty; the rest
// leave the hand and make the seat's draw count.
#include <algorithm>

#include "engine/game_engine.h"

void CGameEngine::OpenDiscardTurn(u32 seat) {
    m_nTurn = seat;
    m_bOffered = false;
    // The bidder's discard turn is where it sees the kitty.
    if (seat == m_nHighBidder) m_record.kittyShown = true;
}

void CGameEngine::OfferKeeps() {
    m_game.ChooseDiscards(m_nTurn, m_nTurn == m_nHighBidder);
    m_bOffered = true;
}

void CGameEngine::Keeps(const Action& action, EventList& events) {
    const u32 seat = action.seat;
    const CardMask held = HeldCards(seat);
    u32 draws = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (action.keep[slot - 1]) continue;
        const u32 card = m_game.m_nHand[seat - 1][slot - 1];
        m_game.RemoveCard(seat, slot);
        events.push_back({EventKind::CardDiscarded, seat, slot, card});
        ++draws;
    }
    // Kitty cards are the bidder's alone to take; anyone else's ticks are not looked at.
    if (seat == m_nHighBidder) {
        draws -= TakeKittyCards(seat, action.kittyKeep, events);
        m_nKittyCards = 0;
        events.push_back({EventKind::KittySettled, seat});
    }
    m_game.m_nDrawCount[seat - 1] = draws;
    RecordDiscard(seat, held, draws);
    events.push_back({EventKind::SeatDiscarded, seat, 0, NO_CARD, static_cast<i32>(draws)});
    if (seat != m_nDealer) {
        OpenDiscardTurn(NextSeat(seat));
        return;
    }
    m_bOffered = false;
    StartDraw(events);
}

u32 CGameEngine::CardsLeftToDraw() const {
    u32 promised = 0;
    for (u32 seat = 1; seat <= m_settings.plan.seats; ++seat) {
        if (m_record.discardDone[seat - 1]) promised += m_record.drawCount[seat - 1];
    }
    const u32 inStock = kDeckCards - m_deck.CardsOut();
    return inStock > promised ? inStock - promised : 0;
}

// As Keeps and TakeKittyCards count: every slot not kept empties, and a kitty card kept fills an
// emptied slot while there is one.
u32 CGameEngine::DrawsAsked(const Action& keeps) const {
    u32 discards = 0;
    for (bool keep : keeps.keep) discards += keep ? 0 : 1;
    if (keeps.seat != m_nHighBidder) return discards;
    u32 kittyTaken = 0;
    for (bool keep : keeps.kittyKeep) kittyTaken += keep ? 1 : 0;
    return discards - std::min(discards, kittyTaken);
}

Action CGameEngine::WithinDraw(const Action& keeps) const {
    Action kept = keeps;
    for (bool& keep : kept.keep) {
        if (DrawsAsked(kept) > CardsLeftToDraw()) keep = true;
    }
    return kept;
}

// Moves the kitty cards kept into the bidder's empty slots, first empty slot first; a card that
// finds no room is dropped. Returns how many were taken.
u32 CGameEngine::TakeKittyCards(u32 seat, const bool (&kittyKeep)[kKittySlots], EventList& events) {
    u32 taken = 0;
    u32 from = 1;
    for (u32 k = 1; k <= kKittySlots; ++k) {
        if (!kittyKeep[k - 1]) continue;
        u32 slot = from;
        while (slot <= kHandSlots && !SlotEmpty(seat, slot)) ++slot;
        if (slot > kHandSlots) {
            events.push_back({EventKind::KittyCardNoRoom, seat, k});
            continue;
        }
        const u32 card = m_game.m_nKitty[k - 1];
        m_game.PlaceCard(seat, slot, card);
        events.push_back({EventKind::KittyCardTaken, seat, slot, card});
        ++taken;
        from = slot + 1;
    }
    return taken;
}

// `held` is the seat's hand before its discard; the bidder's kitty cards not taken go too.
void CGameEngine::RecordDiscard(u32 seat, CardMask held, u32 draws) {
    CardMask offered = held;
    if (seat == m_nHighBidder) {
        for (u32 card : m_game.m_nKitty) {
            if (IsCard(card)) offered |= CardBit(card);
        }
    }
    m_record.discarded[seat - 1] = offered & ~HeldCards(seat);
    m_record.drawCount[seat - 1] = draws;
    m_record.discardDone[seat - 1] = true;
}
