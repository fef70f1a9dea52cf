// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole games on the engine with random (always legal) choices for every seat: a thin random
// player. Shared by the model's invariant test, which checks the state after every action, the
// engine's replay test and the benchmark, which only counts hands.
#include <cstdint>
#include <random>

#include "engine/game_engine.h"

class GameSimulation;

class SimulationObserver {
public:
    virtual ~SimulationObserver() = default;
    // After every action the game applied.
    virtual void AfterStep(GameSimulation& simulation, const Action& action) = 0;
};

class GameSimulation {
public:
    // Today's four seats in two partnerships unless another seat plan is given.
    GameSimulation(std::uint32_t seed, bool doubleShoots, SimulationObserver* observer = nullptr,
                   const SeatPlan& plan = PartnersPlan());

    // Plays hands until the game is over or maxHands have been played; returns the hands played.
    u32 PlayGame(u32 maxHands);
    // Applies the next action, a random choice where a seat decides; false once the game is over.
    bool Step();

    const CGameEngine& Engine() const { return m_engine; }
    const CPartnersGame& Game() const { return m_engine.Game(); }
    // The legal unplayed slots of the seat whose turn to play was offered last, a bit per slot
    // (bit 0 = slot 1).
    u32 PlayableSlots() const;

private:
    Action Choose(const NextAction& next);
    Action ChooseKeeps(u32 seat);
    u32 ChooseTrumps(u32 seat);
    u32 ChooseCardToPlay(u32 seat);
    u32 Random(u32 bound);

    CGameEngine m_engine;
    SimulationObserver* m_pObserver;
    std::minstd_rand m_random;  // cheap dice: the games need variety, not strong randomness
};
