// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which control shows what: the mapping from a seat (0 = kitty) and a slot to a control id,
// read from the table template's list of ids. Each returns 0 for a seat or slot it has none for.
#include <cstdint>
#include <vector>

#include "model/seat_bounds.h"  // kSeats (the six panels), kHandSlots, kKittySlots
#include "res/resource_ids.h"

// A seat with a panel, boxes and an input of its own; the game in play says which of them play.
constexpr bool IsPlayingSeat(u32 seat) { return seat >= 1 && seat <= kSeats; }
// The slots of a seat, or of the kitty for seat 0.
constexpr u32 SlotsOf(u32 seat) { return seat == 0 ? kKittySlots : kHandSlots; }

int CardPictureId(u32 seat, u32 slot);  // seat 0..6
int KeepBoxId(u32 seat, u32 slot);      // seat 0..6
int KeepLabelId(u32 seat, u32 slot);    // seat 0..6
int ActionButtonId(u32 seat);
int BidBoxId(u32 seat);
int DrawBoxId(u32 seat);
int TricksBoxId(u32 seat);
int PlayedCardId(u32 seat);
int PanelFrameId(u32 seat);

// Every control of a seat's panel (seat 1..6), its trick picture included.
std::vector<int> PanelControlIds(u32 seat);
// A seat's keep boxes, their labels and its action button: what a seat's turn shows.
std::vector<int> TurnControlIds(u32 seat);
