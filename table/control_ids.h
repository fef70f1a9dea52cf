#pragma once
// Which control shows what: the mapping from a seat (0 = kitty) and a slot to a control id,
// read from the table template's list of ids. Each returns 0 for a seat or slot it has none for.
#include <cstdint>
#include <vector>

#include "model/seat_bounds.h"  // kSeats (the six panels), kHandSlots, kKittySlots
#include "res/resource_ids.h"

constexpr std::uint32_t kPlayingSeats = 4;  // the game deals to and plays seats 1..4
constexpr bool IsPlayingSeat(std::uint32_t seat) { return seat >= 1 && seat <= kPlayingSeats; }
// The slots of a seat, or of the kitty for seat 0.
constexpr std::uint32_t SlotsOf(std::uint32_t seat) { return seat == 0 ? kKittySlots : kHandSlots; }

int CardPictureId(std::uint32_t seat, std::uint32_t slot);  // seat 0..6
int KeepBoxId(std::uint32_t seat, std::uint32_t slot);      // seat 0..6
int KeepLabelId(std::uint32_t seat, std::uint32_t slot);    // seat 0..6
int ActionButtonId(std::uint32_t seat);
int BidBoxId(std::uint32_t seat);
int DrawBoxId(std::uint32_t seat);
int TricksBoxId(std::uint32_t seat);
int PlayedCardId(std::uint32_t seat);
int PanelFrameId(std::uint32_t seat);

// Every control of a seat's panel (seat 1..6), its trick picture included.
std::vector<int> PanelControlIds(std::uint32_t seat);
// A seat's keep boxes, their labels and its action button: what a seat's turn shows.
std::vector<int> TurnControlIds(std::uint32_t seat);
