// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random deals of the cards a seat cannot see, consistent with what it knows.
#include <random>

#include "engine/seat_view.h"
#include "players/play_solver.h"

using PlayerRandom = std::mt19937_64;

// The cards of `pool` in a random order.
u32 ShuffledCards(CardMask pool, PlayerRandom& random, u32* cards);

// During the play: gives every other seat as many unseen cards as it still holds, none that it
// has shown it cannot hold. False when no such deal was found (it then deals ignoring what was
// implied, so the hands are still full).
bool DealHiddenHands(const SeatView& view, PlayerRandom& random, CardMask hands[4]);

// The play as it stands, with the hidden hands filled in: the cards played are replayed from
// full hands so that the tricks taken and the best trump are the game's.
PlayPosition PositionWithHands(const SeatView& view, const CardMask hands[4]);
