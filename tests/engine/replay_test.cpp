// SPDX-License-Identifier: GPL-3.0-or-later
// Random games, stopped in every phase: a new game with the same settings, given the actions
// recorded, reaches an equal state; and whatever is tried that the rules do not allow there is
// refused without changing anything.
#include <gtest/gtest.h>

#include <random>

#include "simulation/game_simulation.h"

namespace {

// The sanitizer build plays fewer: the same paths, at a tenth of the count.
#ifndef QUORLIN_REPLAY_GAMES
#define QUORLIN_REPLAY_GAMES 5000
#endif
constexpr u32 kBlocks = 10;
constexpr u32 kGamesPerBlock = QUORLIN_REPLAY_GAMES / kBlocks;
constexpr u32 kMaxHands = 400;
constexpr u32 kPhases = 9;
constexpr u32 kActionKinds = 12;

constexpr EnginePhase kStopPhases[kPhases] = {
    EnginePhase::Dealing,    EnginePhase::Bidding,    EnginePhase::NamingTrumps,
    EnginePhase::Discarding, EnginePhase::Drawing,    EnginePhase::Playing,
    EnginePhase::HandOver,   EnginePhase::HandScored, EnginePhase::GameOver,
};

// Any action at all: a random kind, seat and choice, legal or not.
Action RandomAction(std::mt19937& random) {
    Action action;
    action.kind = static_cast<ActionKind>(random() % kActionKinds);
    action.seat = random() % 6;
    action.bid = static_cast<i32>(random() % 7) * 5;
    action.suit = random() % 6;
    action.slot = random() % 7;
    for (bool& keep : action.keep) keep = random() % 2 == 0;
    for (bool& keep : action.kittyKeep) keep = random() % 2 == 0;
    return action;
}

class ReplayedGames : public testing::TestWithParam<u32> {};

TEST_P(ReplayedGames, RandomGamesStoppedInEveryPhaseReplayEqualAndRefuseWhatIsNotLegal) {
    std::mt19937 random(GetParam());
    bool stoppedIn[kPhases] = {};
    bool refused[kActionKinds] = {};
    const u32 firstSeed = 1 + GetParam() * kGamesPerBlock;
    for (u32 seed = firstSeed; seed < firstSeed + kGamesPerBlock; ++seed) {
        GameSimulation simulation(seed, seed % 2 == 0);
        const CGameEngine& engine = simulation.Engine();
        const EnginePhase target = kStopPhases[seed % kPhases];
        const std::size_t after = random() % 600;
        while (engine.Actions().size() < after || engine.Phase() != target) {
            if (!simulation.Step()) break;
        }
        stoppedIn[static_cast<u32>(engine.Phase())] = true;
        ASSERT_TRUE(Replay(engine.Settings(), engine.Actions()) == engine) << "seed " << seed;

        for (int attempt = 0; attempt < 24; ++attempt) {
            CGameEngine tried = engine;
            const Action action = RandomAction(random);
            if (tried.Apply(action).Applied()) continue;  // legal after all
            refused[static_cast<u32>(action.kind)] = true;
            ASSERT_TRUE(tried == engine) << "seed " << seed << ", a refused action changed the game";
        }

        simulation.PlayGame(kMaxHands);
        ASSERT_EQ(engine.Phase(), EnginePhase::GameOver) << "seed " << seed;
        ASSERT_TRUE(Replay(engine.Settings(), engine.Actions()) == engine) << "seed " << seed;
    }
    for (u32 phase = 0; phase < kPhases; ++phase) EXPECT_TRUE(stoppedIn[phase]) << "no stop in phase " << phase;
    for (u32 kind = 0; kind < kActionKinds; ++kind) EXPECT_TRUE(refused[kind]) << "action kind " << kind;
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, ReplayedGames, testing::Range(0u, kBlocks));

}  // namespace
