#pragma once
// Which control shows what: the mapping from a seat (0 = kitty) and a slot to a control id.
// Each returns 0 for a seat outside its rows.
#include <cstdint>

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
