// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A duplicate match between two kinds of player: every deal seed is played twice, the sides
// swapping seats, so that neither side owes its result to the cards.
#include <cstdint>
#include <functional>
#include <memory>

#include "arena/whole_game.h"
#include "players/hard_player.h"
#include "players/strong_player.h"

// The levels of computer player: easy is the baseline player, normal the strong one.
enum class PlayerKind { Easy, Normal, Hard };

const char* LevelName(PlayerKind kind);  // "easy", "normal", "hard"
bool ParseLevel(const char* name, PlayerKind* kind);

// The number of cores, at least one.
u32 DefaultJobs();

struct MatchSettings {
    u32 games = 2000;  // rounded up to whole pairs
    std::uint64_t seed = 1;
    PlayerKind sideA = PlayerKind::Hard;
    PlayerKind sideB = PlayerKind::Normal;
    u32 jobs = DefaultJobs();  // games played at once, one thread each
    u32 maxHands = 200;        // a game still open after this many hands counts as unfinished
    StrongSettings normal;
    HardSettings hard;
};

struct MatchResult {
    u32 games = 0;
    u32 winsA = 0;
    u32 unfinished = 0;
    std::uint64_t hands = 0;
    std::int64_t pointsA = 0;  // hand points summed over every hand
    std::int64_t pointsB = 0;
    u32 contractsA = 0;
    u32 madeA = 0;
    u32 contractsB = 0;
    u32 madeB = 0;
};

std::unique_ptr<CSeatPlayer> MakePlayer(PlayerKind kind, std::uint64_t seed, const MatchSettings& settings);

// Game g of a match: side A holds seats 1 and 3 in even games, 2 and 4 in odd ones.
GameOutcome PlayMatchGame(const MatchSettings& settings, u32 game);

// Plays the match; `progress` (may be empty) hears the number of games finished after each one,
// from whichever thread finished it, one call at a time.
MatchResult PlayMatch(const MatchSettings& settings, const std::function<void(u32)>& progress);

// The 95% interval (Wilson score) of a proportion, as fractions.
void WilsonInterval(u32 successes, u32 trials, double* low, double* high);
