/*
 * Fills a private game from a seat's view and puts the seat's questions to it. The constructor
 * places the trump suit, the bid, the visible cards and the unfinished trick. LegalSlots and
 * SuggestedKeeps then first let the game work out its answer and afterwards read it slot by slot,
 * so those calls must stay in that order.
 */
#include "players/scratch_game.h"

ScratchGame::ScratchGame(const SeatView& view) : m_nSeat(view.seat), m_bBidder(view.IsBidder()) {
    m_game.SetTrump(view.trumpSuit);
    m_game.m_nWinningBid = view.highBid;
    m_game.m_nWinningBidder = view.highBidder;
    for (u32 slot = 1; slot <= 5; ++slot) m_game.PlaceCard(view.seat, slot, view.hand[slot - 1]);
    // Seat 0 stands for the kitty here, as it does in IsKept below.
    for (u32 k = 1; k <= 3; ++k) m_game.PlaceCard(0, k, view.kitty[k - 1]);
    // The current trick: the plays since the last complete trick.
    const u32 first = view.playedCount - view.playedCount % 4;
    // After 6 plays the trick starts at play 4, so plays 4 and 5 are placed; after 8 nothing is
    // placed and the seat leads.
    for (u32 i = first; i < view.playedCount; ++i) {
        const PlayedCard& play = view.played[i];
        if (i == first) {
            m_game.m_nLedCard = play.card;
            m_game.m_nLeader = play.seat;
        }
        m_game.m_nTrickCard[play.seat - 1] = play.card;
        ++m_game.m_nCardsInTrick;
    }
}

u32 ScratchGame::LegalSlots() {
    m_game.ComputeLegalPlays(m_nSeat);
    u32 slots = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (IsCard(m_game.m_nHand[m_nSeat - 1][slot - 1]) && m_game.IsLegalPlay(m_nSeat, slot))
            slots |= 1u << (slot - 1);
    }
    return slots;
}

u32 ScratchGame::SuggestedSlot() { return m_game.m_nCardsInTrick > 0 ? m_game.SuggestFollowSlot(m_nSeat) : 0; }

u32 ScratchGame::WinningCard() { return m_game.m_nCardsInTrick > 0 ? m_game.GetWinningCard(m_nSeat) : NO_CARD; }

KeepChoice ScratchGame::SuggestedKeeps() {
    m_game.ChooseDiscards(m_nSeat, m_bBidder);
    KeepChoice choice;
    for (u32 slot = 1; slot <= 5; ++slot) choice.keep[slot - 1] = m_game.IsKept(m_nSeat, slot);
    // For other seats the kitty flags keep their default of false.
    if (m_bBidder) {
        for (u32 k = 1; k <= 3; ++k) choice.kittyKeep[k - 1] = m_game.IsKept(0, k);
    }
    return choice;
}
