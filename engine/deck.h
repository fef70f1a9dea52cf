// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of a game, in the order its source gives them.
#include <cstdint>
#include <deque>
#include <random>

#include "engine/game_settings.h"

constexpr u32 kDeckCards = 52;

class Deck {
public:
    explicit Deck(const DeckSource& source);

    // A new hand: every card is back in the deck.
    void StartHand(u32 handIndex);
    // The next card of the hand; at most 52 per hand.
    u32 NextCard();
    // Cards out of the deck this hand.
    u32 CardsOut() const { return m_nOut; }
    bool IsOut(u32 card) const { return IsCard(card) && m_bOut[card]; }

    bool operator==(const Deck& other) const;
    bool operator!=(const Deck& other) const { return !(*this == other); }

private:
    u32 DrawAtRandom();

    DeckSource::Order m_order;
    std::uint64_t m_nSeed;
    u32 m_nCards[52] = {};  // ShuffledEachHand: the hand's order
    bool m_bOut[52] = {};
    u32 m_nOut = 0;
    std::mt19937 m_generator;  // DrawnAtRandom
    std::deque<u32> m_stacked;
};

// The card order of hand `handIndex` of the deal seed: a full shuffle of the 52 cards.
void ShuffledDeck(std::uint64_t dealSeed, u32 handIndex, u32 deck[52]);
