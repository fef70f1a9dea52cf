// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who sits where: how many seats play, the order the turn goes round, and which seats form each
// side. Every game the launcher offers is one of these; the rules read them and nothing else.
#include <vector>

#include "model/cards.h"

constexpr u32 kMaxSeats = 6;
constexpr u32 kMaxSides = 6;

// Seats are numbered 1..seats.
struct SeatPlan {
    u32 seats = 0;
    u32 order[kMaxSeats] = {};  // the turn goes from order[i] to order[i + 1], then round
    u32 sides = 0;
    u32 sideOf[kMaxSeats] = {};  // per seat 1.. (index seat - 1): its side 0..sides - 1

    // The seat after `seat` in the order of play; the first seat for one outside the game.
    u32 NextSeat(u32 seat) const;
    bool HasSeat(u32 seat) const { return seat >= 1 && seat <= seats; }
    // The side of a seat of the game; the last side for one outside it.
    u32 SideOf(u32 seat) const
    {
        return HasSeat(seat) ? sideOf[seat - 1] : sides == 0 ? 0 : sides - 1;
    }
    // The seats of the side, in seat order.
    std::vector<u32> SeatsOfSide(u32 side) const;

    bool operator==(const SeatPlan& other) const;
    bool operator!=(const SeatPlan& other) const { return !(*this == other); }
};

// Four seats in two partnerships, seats 1 and 3 against seats 2 and 4, play going 1, 4, 3, 2.
SeatPlan PartnersPlan();

// The game the launcher's choice names: `players` seats (2..6) playing 1, N, N-1, ..., 2, and
// for `gameType` 1 (Cutthroat) every seat its own side, for 2 (Teams of 2) partners sitting
// opposite, for 3 (Teams of 3) seats 1, 3, 5 against 2, 4, 6. A team game the seats cannot
// fill evenly is played as Cutthroat.
SeatPlan SeatPlanFor(u32 players, u32 gameType);
