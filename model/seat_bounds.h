// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Range checks shared by the model's sources: an argument out of range never indexes an array.
#include "model/game.h"

constexpr u32 kSeats = 6;
constexpr u32 kPlayingSeats = 4;  // the game deals to and plays seats 1..4
constexpr u32 kHandSlots = 5;
constexpr u32 kKittySlots = 3;

constexpr bool IsSeat(u32 seat)
{
    return seat >= 1 && seat <= kSeats;
}
constexpr bool IsHandSlot(u32 slot)
{
    return slot >= 1 && slot <= kHandSlots;
}
constexpr bool IsKittySlot(u32 slot)
{
    return slot >= 1 && slot <= kKittySlots;
}
constexpr bool IsSuit(u32 suit)
{
    return suit < 4;
}

// The seat's count of a suit; 0 for a seat or suit out of range (trumps not named included).
inline u32 SuitCountOf(const CGame& game, u32 seat, u32 suit)
{
    return IsSeat(seat) && IsSuit(suit) ? game.m_nSuitCount[seat - 1][suit] : 0;
}

// The card the seat has played to the current trick; NO_CARD for a seat out of range.
inline u32 TrickCardOf(const CGame& game, u32 seat)
{
    return IsSeat(seat) ? game.m_nTrickCard[seat - 1] : NO_CARD;
}
