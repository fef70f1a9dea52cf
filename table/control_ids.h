#pragma once
// Which control shows what: the mapping from a seat (0 = kitty) and a slot to a control id.
// Each returns 0 for a seat outside its rows.
#include <cstdint>

#include "model/seat_bounds.h"  // kSeats (the six panels), kPlayingSeats, kHandSlots, kKittySlots

constexpr bool IsPlayingSeat(std::uint32_t seat) { return seat >= 1 && seat <= kPlayingSeats; }
// The slots of a seat, or of the kitty for seat 0.
constexpr std::uint32_t SlotsOf(std::uint32_t seat) { return seat == 0 ? kKittySlots : kHandSlots; }

int CardPictureId(std::uint32_t seat, std::uint32_t slot);  // seat 0..6
int KeepBoxId(std::uint32_t seat, std::uint32_t slot);      // seat 0..6
int KeepLabelId(std::uint32_t seat, std::uint32_t slot);    // seat 1..6
int ActionButtonId(std::uint32_t seat);
int BidBoxId(std::uint32_t seat);
int DrawBoxId(std::uint32_t seat);
int TricksBoxId(std::uint32_t seat);
int PlayedCardId(std::uint32_t seat);
int PanelFrameId(std::uint32_t seat);

constexpr int IDC_KITTY_FRAME = 1027;
constexpr int IDC_LOG = 1037;
constexpr int IDC_SCORES = 1038;
constexpr int IDC_PLAY_AREA = 1159;
constexpr int kPanelBlockSize = 24;     // ids from a seat's first card picture
constexpr int kControlsBlockSize = 11;  // ids from a seat's first keep box
