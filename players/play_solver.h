// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exhaustive alpha-beta search of the rest of a hand's play with every hand known: the value of
// each position is the hand's score difference for team 0 (seats 1 and 3), contract included.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/card_mask.h"

struct PlayPosition {
    u32 trumpSuit = 0;
    CardMask hand[4] = {};  // index seat - 1: the cards each seat still holds
    u32 trick[4] = {};      // cards played to the current trick, in playing order
    u32 cardsInTrick = 0;
    u32 leader = 1;  // seat that led the current trick
    u32 tricksWon[2] = {0, 0};
    u32 bestTrump = NO_CARD;  // highest trump that has won a trick so far
    u32 bestTeam = 0;         // team that took it
    u32 bidderTeam = 0;
    i32 bid = 15;

    u32 SeatToPlay() const;
    u32 TricksPlayed() const { return tricksWon[0] + tricksWon[1]; }
    void Play(u32 card);  // plays the card of the seat to play, ending the trick when it is full
};

// The hand's points of both teams once all five tricks are played, contract applied.
void ScorePosition(const PlayPosition& done, i32 points[2]);

class PlaySolver {
public:
    PlaySolver();
    // Score difference for team 0 with best play on both sides from here.
    int Solve(const PlayPosition& position);
    // The value of each card the seat to play may play, in the order of `cards`.
    void SolveMoves(const PlayPosition& position, const u32* cards, u32 count, int* values);
    std::uint64_t Nodes() const { return m_nNodes; }
    // Once `flag` is set (from any thread), the search under way and every later one end within
    // a few microseconds with a meaningless value; the caller's answer need then only be legal.
    void StopWhen(const std::atomic<bool>* flag) { m_pStop = flag; }
    bool Stopped() const { return m_bStopped; }

private:
    struct Entry {
        std::uint64_t key;
        u32 generation;
        std::int8_t lower;
        std::int8_t upper;
    };
    int Search(const PlayPosition& position, int alpha, int beta);
    bool StopAsked();
    int Bisect(const PlayPosition& position);
    std::uint64_t KeyOf(const PlayPosition& position) const;

    std::vector<Entry> m_table;
    u32 m_nGeneration = 0;  // a new solve forgets the entries of the last one
    std::uint64_t m_nNodes = 0;
    const std::atomic<bool>* m_pStop = nullptr;
    std::uint64_t m_nNextStopCheck = 0;  // the node count at which the flag is read next
    bool m_bStopped = false;             // the flag as last seen: once set, it stays
};
