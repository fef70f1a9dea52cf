#include "simulation/game_simulation.h"

#include <utility>

namespace {
constexpr i32 kBids[] = {15, 20, 25, 30};
constexpr u32 kSeatsInGame = 4;
}  // namespace

GameSimulation::GameSimulation(std::uint32_t seed, SimulationObserver* observer)
    : m_pObserver(observer), m_random(seed) {
    for (u32 card = 0; card < 52; ++card) m_nDeck[card] = card;
}

u32 GameSimulation::PlayGame(u32 maxHands) {
    u32 hands = 0;
    while (!m_game.m_bGameOver && hands < maxHands) {
        PlayHand();
        ++hands;
    }
    return hands;
}

u32 GameSimulation::Random(u32 bound) { return static_cast<u32>(m_random() % bound); }

void GameSimulation::Notify(SimStep step, u32 seat) {
    if (m_pObserver != nullptr) m_pObserver->AfterStep(*this, step, seat);
}

u32 GameSimulation::NextCard() { return m_nDeck[m_nNextCard++]; }

void GameSimulation::PlayHand() {
    m_nDealer = m_nDealer == 0 ? 1 : m_game.NextSeat(m_nDealer);
    for (u32 i = 51; i > 0; --i) std::swap(m_nDeck[i], m_nDeck[Random(i + 1)]);
    m_nNextCard = 0;
    m_game.ResetHand();
    m_game.ClearHands();
    Notify(SimStep::HandReset, 0);
    Deal();
    Bid();
    m_game.SetTrump(ChooseTrumps());
    Notify(SimStep::TrumpsNamed, 0);
    Discard();
    Draw();
    PlayTricks();
}

void GameSimulation::Deal() {
    auto dealRound = [&](u32 firstSlot, u32 lastSlot, bool sortAfter) {
        u32 seat = m_game.NextSeat(m_nDealer);
        for (u32 n = 0; n < kSeatsInGame; ++n, seat = m_game.NextSeat(seat)) {
            for (u32 slot = firstSlot; slot <= lastSlot; ++slot) {
                m_game.PlaceCard(seat, slot, NextCard());
                Notify(SimStep::CardDealt, seat);
            }
            if (sortAfter) {
                m_game.SortHand(seat, false);
                Notify(SimStep::HandSorted, seat);
            }
        }
    };
    dealRound(1, 3, false);
    for (u32 slot = 1; slot <= 3; ++slot) {
        m_game.PlaceCard(0, slot, NextCard());
        m_nKittyCards = slot;
        Notify(SimStep::CardDealt, 0);
    }
    dealRound(4, 5, true);
}

void GameSimulation::Bid() {
    m_game.m_nBidCount = 0;
    i32 highBid = 0;
    u32 highBidder = 0;
    u32 seat = m_game.NextSeat(m_nDealer);
    for (u32 n = 0; n < kSeatsInGame; ++n, seat = m_game.NextSeat(seat)) {
        const bool isDealer = seat == m_nDealer;
        if (isDealer && highBidder == 0) {  // bagged
            m_game.m_nWinningBid = 15;
            m_game.m_nWinningBidder = seat;
            break;
        }
        i32 allowed[4];
        u32 count = 0;
        for (i32 bid : kBids) {
            if (bid > highBid || (isDealer && bid == 30 && highBid == 30)) allowed[count++] = bid;
        }
        // Mostly passes and cheap bids, so that contracts are made often enough to end games.
        if (count == 0 || Random(3) != 0) continue;
        highBid = Random(4) != 0 ? allowed[0] : allowed[Random(count)];
        highBidder = seat;
        ++m_game.m_nBidCount;
        m_game.m_nWinningBid = highBid;
        m_game.m_nWinningBidder = highBidder;
    }
    Notify(SimStep::BiddingDone, 0);
}

// The bidder's longest suit, the first such suit on a tie; sometimes any suit at all.
u32 GameSimulation::ChooseTrumps() {
    if (Random(4) == 0) return Random(4);
    u32 length[4] = {0, 0, 0, 0};
    for (u32 card : m_game.m_nHand[m_game.m_nWinningBidder - 1]) {
        if (IsCard(card)) ++length[SuitOf(card)];
    }
    u32 best = 0;
    for (u32 suit = 1; suit < 4; ++suit) {
        if (length[suit] > length[best]) best = suit;
    }
    return best;
}

void GameSimulation::Discard() {
    u32 seat = m_game.NextSeat(m_nDealer);
    for (u32 n = 0; n < kSeatsInGame; ++n, seat = m_game.NextSeat(seat))
        DiscardSeat(seat, seat == m_game.m_nWinningBidder);
}

void GameSimulation::DiscardSeat(u32 seat, bool isBidder) {
    m_game.ChooseDiscards(seat, isBidder);
    Notify(SimStep::DiscardsChosen, seat);
    // Mostly the suggestion, sometimes a choice of the player's own, as at the real table.
    const bool ownChoice = Random(4) == 0;
    bool keep[5];
    bool kittyKeep[3] = {false, false, false};
    for (u32 slot = 1; slot <= 5; ++slot) keep[slot - 1] = ownChoice ? Random(2) == 1 : m_game.IsKept(seat, slot);
    if (isBidder) {
        for (u32 slot = 1; slot <= 3; ++slot) kittyKeep[slot - 1] = ownChoice ? Random(2) == 1 : m_game.IsKept(0, slot);
    }

    u32 emptied = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (!keep[slot - 1]) {
            m_game.RemoveCard(seat, slot);
            ++emptied;
        }
    }
    if (isBidder) {
        u32 from = 1;
        for (u32 k = 0; k < 3; ++k) {
            if (!kittyKeep[k]) continue;
            u32 slot = from;
            while (slot <= 5 && m_game.m_nHand[seat - 1][slot - 1] != NO_CARD) ++slot;
            if (slot > 5) continue;  // no room: the kitty card is dropped
            m_game.PlaceCard(seat, slot, m_game.m_nKitty[k]);
            --emptied;
            from = slot + 1;
        }
        m_nKittyCards = 0;
    }
    m_game.m_nDrawCount[seat - 1] = emptied;
    Notify(SimStep::SeatDiscarded, seat);
}

void GameSimulation::Draw() {
    u32 seat = m_game.NextSeat(m_nDealer);
    for (u32 n = 0; n < kSeatsInGame; ++n, seat = m_game.NextSeat(seat)) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (m_game.m_nHand[seat - 1][slot - 1] == NO_CARD) {
                m_game.PlaceCard(seat, slot, NextCard());
                Notify(SimStep::CardDealt, seat);
            }
        }
        m_game.SortHand(seat, true);
        Notify(SimStep::HandSorted, seat);
    }
}

void GameSimulation::PlayTricks() {
    u32 seat = m_game.m_nWinningBidder;
    while (m_game.m_nTricksPlayed < 5) {
        const u32 slot = ChooseCardToPlay(seat);
        m_game.PlayCard(seat, slot, m_game.m_nHand[seat - 1][slot - 1]);
        m_game.RemoveCard(seat, slot);
        Notify(SimStep::CardPlayed, seat);
        if (!m_game.IsTrickComplete()) {
            seat = m_game.NextSeat(seat);
            continue;
        }
        seat = m_game.EndTrick();
        m_game.m_nLedCard = NO_CARD;
        Notify(SimStep::TrickEnded, seat);
    }
}

u32 GameSimulation::ChooseCardToPlay(u32 seat) {
    m_game.ComputeLegalPlays(seat);
    u32 playable[5];
    u32 count = 0;
    m_nPlayableSlots = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (!m_game.m_bPlayed[seat - 1][slot - 1] && m_game.IsLegalPlay(seat, slot)) {
            playable[count++] = slot;
            m_nPlayableSlots |= 1u << (slot - 1);
        }
    }
    m_nSuggestedSlot = count > 1 && m_game.m_nCardsInTrick > 0 ? m_game.SuggestFollowSlot(seat) : 0;
    Notify(SimStep::LegalPlaysComputed, seat);
    if (count == 0) {  // the check has already failed; play any card left so the game goes on
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (!m_game.m_bPlayed[seat - 1][slot - 1]) return slot;
        }
    }
    const bool suggestionPlayable = m_nSuggestedSlot != 0 && (m_nPlayableSlots >> (m_nSuggestedSlot - 1)) & 1u;
    if (suggestionPlayable && Random(2) == 0) return m_nSuggestedSlot;
    return playable[Random(count)];
}
