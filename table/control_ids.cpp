// Which control shows what. Seats outside a row's range give 0.
#include "control_ids.h"

#include <cstddef>

namespace {

// Looks a seat up in a row indexed from firstSeat; 0 outside it.
template <std::size_t N>
int FromRow(const int (&row)[N], std::uint32_t seat, std::uint32_t firstSeat) {
    if (seat < firstSeat || seat - firstSeat >= N) return 0;
    return row[seat - firstSeat];
}

bool SlotInRange(std::uint32_t seat, std::uint32_t slot) { return slot >= 1 && slot <= SlotsOf(seat); }

}  // namespace

int CardPictureId(std::uint32_t seat, std::uint32_t slot) {
    static const int base[7] = {1027, 1002, 1038, 1062, 1086, 1110, 1134};
    const int first = FromRow(base, seat, 0);
    return first != 0 && SlotInRange(seat, slot) ? first + static_cast<int>(slot) : 0;
}

// Slot 1's box stands apart from slots 2..5 (its label lies between them).
int KeepBoxId(std::uint32_t seat, std::uint32_t slot) {
    static const int first[7] = {1031, 1008, 1044, 1068, 1092, 1116, 1140};
    const int box1 = FromRow(first, seat, 0);
    if (box1 == 0 || !SlotInRange(seat, slot)) return 0;
    if (seat == 0) return box1 + static_cast<int>(slot) - 1;
    return slot == 1 ? box1 : box1 + static_cast<int>(slot);
}

// Slot 1's label follows its box; slots 2..5 come after the other four boxes.
int KeepLabelId(std::uint32_t seat, std::uint32_t slot) {
    const int box1 = seat == 0 ? 0 : KeepBoxId(seat, 1);
    if (box1 == 0 || !SlotInRange(seat, slot)) return 0;
    return slot == 1 ? box1 + 1 : box1 + 4 + static_cast<int>(slot);
}

int ActionButtonId(std::uint32_t seat) {
    static const int ids[6] = {1018, 1054, 1078, 1102, 1126, 1150};
    return FromRow(ids, seat, 1);
}

int BidBoxId(std::uint32_t seat) {
    static const int ids[6] = {1019, 1055, 1079, 1103, 1127, 1151};
    return FromRow(ids, seat, 1);
}

int DrawBoxId(std::uint32_t seat) {
    static const int ids[6] = {1020, 1056, 1080, 1104, 1128, 1152};
    return FromRow(ids, seat, 1);
}

int TricksBoxId(std::uint32_t seat) {
    static const int ids[6] = {1025, 1059, 1083, 1109, 1131, 1157};
    return FromRow(ids, seat, 1);
}

int PlayedCardId(std::uint32_t seat) {
    static const int ids[6] = {1021, 1058, 1082, 1105, 1130, 1153};
    return FromRow(ids, seat, 1);
}

int PanelFrameId(std::uint32_t seat) {
    static const int ids[6] = {1022, 1057, 1081, 1106, 1129, 1154};
    return FromRow(ids, seat, 1);
}
