#pragma once
// What a game is played with, handed in when it starts and never read from the program's
// globals: the seats and sides, the options, the names, and where the cards come from.
#include <cstdint>
#include <string>
#include <vector>

#include "model/cards.h"

constexpr u32 kMaxSeats = 6;
constexpr u32 kMaxSides = 6;

// Who sits where: how many seats play, in which order the turn goes round, and which seats
// form each side. Seats are numbered 1..seats.
struct SeatPlan {
    u32 seats = 0;
    u32 order[kMaxSeats] = {};  // the turn goes from order[i] to order[i + 1], then round
    u32 sides = 0;
    u32 sideOf[kMaxSeats] = {};  // per seat 1.. (index seat - 1): its side 0..sides - 1

    // The seat after `seat` in the order of play; the first seat for one outside the game.
    u32 NextSeat(u32 seat) const;
    bool HasSeat(u32 seat) const { return seat >= 1 && seat <= seats; }
    // The seats of the side, in seat order.
    std::vector<u32> SeatsOfSide(u32 side) const;
};

// Four seats in two partnerships, seats 1 and 3 against seats 2 and 4, play going 1, 4, 3, 2:
// the one game the engine plays so far.
SeatPlan PartnersPlan();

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
