// SPDX-License-Identifier: GPL-3.0-or-later
// Which control shows what, looked up in the table template's list of ids.
#include "control_ids.h"

#include <iterator>

#include "res/table_ids.h"

namespace {

// SlotId bounds a slot by the game's counts but indexes arrays sized by the template's, so a
// mismatch could read past a row.
static_assert(kTableSeats == kSeats && kSeatCards == kHandSlots && kKittyCards == kKittySlots,
              "the table's panels hold the game's seats and cards");

// Seat 1 is row 0; seat 0 and seats above kSeats give null, which the callers turn into 0 or an
// empty list.
const SeatControlIds* SeatRow(u32 seat) { return seat >= 1 && seat <= kSeats ? &kSeatControlIds[seat - 1] : nullptr; }

// The slot's entry of a seat's row, or of the kitty's row for seat 0.
int SlotId(u32 seat, u32 slot, const int (SeatControlIds::*seatRow)[kSeatCards],
           const int (KittyControlIds::*kittyRow)[kKittyCards]) {
    // Slot 0 must stop here, since the unsigned slot - 1 would wrap. A seat above kSeats can pass
    // this check and is turned away by SeatRow.
    if (slot < 1 || slot > SlotsOf(seat)) return 0;
    // The kitty has its own table and no seat row: seat 0, slot 2 reads entry 1 of the kitty's
    // array.
    if (seat == 0) return (kKittyControlIds.*kittyRow)[slot - 1];
    const SeatControlIds* row = SeatRow(seat);
    return row ? (row->*seatRow)[slot - 1] : 0;
}

int SeatId(u32 seat, int SeatControlIds::*role) {
    const SeatControlIds* row = SeatRow(seat);
    return row ? row->*role : 0;
}

}  // namespace

int CardPictureId(u32 seat, u32 slot) {
    return SlotId(seat, slot, &SeatControlIds::pictures, &KittyControlIds::pictures);
}

int KeepBoxId(u32 seat, u32 slot) {
    return SlotId(seat, slot, &SeatControlIds::keepBoxes, &KittyControlIds::keepBoxes);
}

int KeepLabelId(u32 seat, u32 slot) {
    return SlotId(seat, slot, &SeatControlIds::keepLabels, &KittyControlIds::keepLabels);
}

int ActionButtonId(u32 seat) { return SeatId(seat, &SeatControlIds::button); }
int BidBoxId(u32 seat) { return SeatId(seat, &SeatControlIds::bidBox); }
int DrawBoxId(u32 seat) { return SeatId(seat, &SeatControlIds::drawBox); }
int TricksBoxId(u32 seat) { return SeatId(seat, &SeatControlIds::tricksBox); }
int PlayedCardId(u32 seat) { return SeatId(seat, &SeatControlIds::trickPicture); }
int PanelFrameId(u32 seat) { return SeatId(seat, &SeatControlIds::frame); }

std::vector<int> PanelControlIds(u32 seat) {
    const SeatControlIds* s = SeatRow(seat);
    if (!s) return {};
    std::vector<int> ids{s->frame};
    // In this list the arrays decay to pointers and lose their length, so kSeatCards marks each
    // end. With five slots the panel has 1 + 15 + 8 = 24 ids.
    for (const int* row : {s->pictures, s->keepBoxes, s->keepLabels}) ids.insert(ids.end(), row, row + kSeatCards);
    ids.insert(ids.end(), {s->button, s->bidBox, s->drawBox, s->tricksBox, s->bidLabel, s->drawLabel, s->tricksLabel,
                           s->trickPicture});
    return ids;
}

// Seat 0 gets an empty list, so the kitty's keep boxes have to be shown separately.
std::vector<int> TurnControlIds(u32 seat) {
    const SeatControlIds* s = SeatRow(seat);
    if (!s) return {};
    std::vector<int> ids(std::begin(s->keepBoxes), std::end(s->keepBoxes));
    ids.insert(ids.end(), std::begin(s->keepLabels), std::end(s->keepLabels));
    ids.push_back(s->button);
    return ids;
}
