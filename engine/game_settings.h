// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game is played with, handed in when it starts and never read from the program's
// globals: the seats and sides (a SeatPlan), the options, the names, and where the cards come from.
#include <cstdint>
#include <string>
#include <vector>

#include "model/seat_plan.h"

// Where a game's cards come from. Both orders are fixed by the seed, so a game can be played
// again card for card.
struct DeckSource {
    enum class Order {
        ShuffledEachHand,  // every hand a full shuffle of the 52 cards from the seed and the hand's number
        DrawnAtRandom,     // every card a draw from one generator, a card already out drawn again
    };
    Order order = Order::ShuffledEachHand;
    std::uint64_t seed = 0;
    // DrawnAtRandom only: values taken before the generator's, a card code each (modulo 52), so
    // that a test can stack the deal.
    std::vector<u32> stacked;
};

struct GameSettings {
    u32 players = 4;
    u32 gameType = 2;  // 1 Cutthroat, 2 Teams of 2, 3 Teams of 3
    bool doubleShoots = false;
    std::string playerNames[kMaxSeats];  // per seat (index seat - 1); empty = unnamed
    SeatPlan plan = PartnersPlan();
    DeckSource deck;
};
