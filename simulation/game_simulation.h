// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays whole games through the model in the order the table window calls it, with a seeded
// shuffled deck and random (always legal) choices for every seat. Shared by the simulation test,
// which checks the state after every call, and the benchmark, which only counts hands.
#include <cstdint>
#include <random>

#include "model/partners_game.h"

enum class SimStep {
    HandReset,   // ResetHand and ClearHands done, nothing dealt
    CardDealt,   // one PlaceCard of the deal or the draw
    HandSorted,  // SortHand
    BiddingDone,
    TrumpsNamed,
    DiscardsChosen,      // ChooseDiscards for the seat; keep flags are the suggestion
    SeatDiscarded,       // the seat's discards removed (and the bidder's kitty cards taken)
    LegalPlaysComputed,  // ComputeLegalPlays for the seat about to play
    CardPlayed,          // PlayCard and RemoveCard done
    TrickEnded,          // EndTrick done and the led card reset
};

class GameSimulation;

class SimulationObserver {
public:
    virtual ~SimulationObserver() = default;
    virtual void AfterStep(GameSimulation& simulation, SimStep step, u32 seat) = 0;
};

class GameSimulation {
public:
    explicit GameSimulation(std::uint32_t seed, SimulationObserver* observer = nullptr);

    // Plays hands until the game is over or maxHands have been played; returns the hands played.
    u32 PlayGame(u32 maxHands);

    CPartnersGame& Game() { return m_game; }
    const CPartnersGame& Game() const { return m_game; }
    u32 Dealer() const { return m_nDealer; }
    // Kitty slots 1.. that hold this hand's cards: none before they are dealt or once taken up.
    u32 KittyCardsOnTable() const { return m_nKittyCards; }
    // The slot (1..5) the play phase would pre-select for the seat just asked, 0 for none.
    u32 SuggestedSlot() const { return m_nSuggestedSlot; }
    // The legal unplayed slots found for the seat just asked, as a bit per slot (bit 0 = slot 1).
    u32 PlayableSlots() const { return m_nPlayableSlots; }

private:
    void PlayHand();
    void Deal();
    void Bid();
    u32 ChooseTrumps();
    void Discard();
    void DiscardSeat(u32 seat, bool isBidder);
    void Draw();
    void PlayTricks();
    u32 ChooseCardToPlay(u32 seat);
    u32 NextCard();
    u32 Random(u32 bound);
    void Notify(SimStep step, u32 seat);

    CPartnersGame m_game;
    SimulationObserver* m_pObserver;
    std::minstd_rand m_random;  // cheap dice: the games need variety, not strong randomness
    u32 m_nDeck[52];
    u32 m_nNextCard = 0;
    u32 m_nDealer = 0;
    u32 m_nKittyCards = 0;
    u32 m_nSuggestedSlot = 0;
    u32 m_nPlayableSlots = 0;
};
