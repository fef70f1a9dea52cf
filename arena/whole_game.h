// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole games on the engine with a computer player at every seat. Each hand's cards come from
// its own seeded shuffle, so two games with the same deal seed see the same cards in the same
// hands as long as the same cards are asked for.
#include <cstdint>

#include "engine/game_engine.h"
#include "players/seat_player.h"

enum class GameEvent {
    HandDealt,  // the 23 cards are out and sorted
    BiddingDone,
    TrumpsNamed,
    SeatDiscarded,  // one seat's discard (and the bidder's kitty) settled
    HandDrawn,      // every hand is full again
    CardPlayed,
    TrickEnded,
    HandScored,
};

class GameWatcher {
public:
    virtual ~GameWatcher() = default;
    virtual void OnEvent(const CPartnersGame& game, const HandRecord& record, GameEvent event, u32 seat) = 0;
};

struct GameOutcome {
    i32 winningTeam = -1;  // -1 when the hand limit ended the game
    u32 hands = 0;
    i32 score[kMaxSides] = {};       // per side
    i32 handPoints[kMaxSides] = {};  // summed over the hands
    u32 contracts[kMaxSides] = {};   // hands in which the side held the bid
    u32 contractsMade[kMaxSides] = {};
};

// Plays one game of the seat plan (today's four seats in two partnerships unless another is
// given) to its end, or until maxHands hands; seats[i] plays seat i + 1, one for every seat of
// the plan. An illegal decision throws std::logic_error naming the seat and the decision.
GameOutcome PlayWholeGame(CSeatPlayer* const seats[], std::uint64_t dealSeed, u32 maxHands,
                          GameWatcher* watcher = nullptr, const SeatPlan& plan = PartnersPlan());
