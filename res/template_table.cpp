// SPDX-License-Identifier: GPL-3.0-or-later
// Template 129, the table window: six seat panels around the kitty and the trick area, the score
// list and the message log to the right. Positions in dialog units.
#include "table_ids.h"
#include "template_list.h"

namespace {

// Where one seat panel stands; its controls' ids are in table_ids.h.
struct SeatPlace {
    int frameX, frameY, frameCy;
    int pictureX, pictureY;
    int trickX, trickY;
};

constexpr int kPanelCx = 104;
constexpr int kCardCx = 19;
constexpr int kCardCy = 27;
constexpr int kCardStep = 19;

constexpr SeatPlace kSeatPlaces[kTableSeats] = {
    {119, 151, 77, 124, 161, 162, 123}, {119, 14, 74, 124, 23, 162, 90}, {10, 14, 74, 15, 23, 53, 90},
    {12, 151, 77, 15, 161, 53, 123},    {227, 14, 74, 230, 23, 269, 90}, {227, 151, 77, 232, 163, 269, 123},
};

// The set-up replaces these with the players' names where they have one.
constexpr const char* kCaptions[kTableSeats] = {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5", "Player 6"};

constexpr std::uint32_t kBoxStyle = kReadOnly | kCentre | kBorder;

ControlDef Picture(int id, int x, int y) {
    return {id, ControlKind::Picture, "", x, y, kCardCx, kCardCy, kNone, IDB_CARD_BLANK};
}

ControlDef KeepBox(int id, int x, int y) { return {id, ControlKind::CheckBox, "", x, y, 8, 7, kNone, 0}; }

ControlDef Label(int id, const char* text, int x, int y, int cx, int cy) {
    return {id, ControlKind::Static, text, x, y, cx, cy, kCentre, 0};
}

// Everything inside a panel, placed from its first picture: the row of cards, the keep boxes
// under the pictures with their labels, then the line of boxes and the action button with the
// boxes' labels under them. A card stands a little taller than its 27 units, so the keep boxes
// start 29 units down and are one unit shorter to leave the rest of the panel where it was.
void AddSeatContents(std::vector<ControlDef>& controls, const SeatControlIds& s, const SeatPlace& place) {
    const int x = place.pictureX;
    const int keepY = place.pictureY + 29;
    const int buttonY = keepY + 15;
    const int boxY = buttonY + 1;
    const int labelY = boxY + 12;
    for (int k = 0; k < kSeatCards; ++k) {
        controls.push_back(Picture(s.pictures[k], x + k * kCardStep, place.pictureY));
    }
    for (int k = 0; k < kSeatCards; ++k) {
        const int cardX = x + k * kCardStep;
        controls.push_back(KeepBox(s.keepBoxes[k], cardX + 6, keepY));
        controls.push_back(Label(s.keepLabels[k], "Keep", cardX, keepY + 7, kCardStep, 8));
    }
    controls.push_back({s.bidBox, ControlKind::Edit, "", x, boxY, 22, 12, kBoxStyle, 0});
    controls.push_back({s.drawBox, ControlKind::Edit, "", x + 24, boxY, 13, 12, kBoxStyle, 0});
    controls.push_back({s.button, ControlKind::OwnerDrawButton, "&Discard", x + 39, buttonY, 29, 15, kNone, 0});
    controls.push_back({s.tricksBox, ControlKind::Edit, "", x + 70, boxY, 24, 12, kBoxStyle, 0});
    controls.push_back(Label(s.bidLabel, "Bid", x, labelY, 21, 7));
    controls.push_back(Label(s.drawLabel, "Draw", x + 21, labelY, 18, 7));
    controls.push_back(Label(s.tricksLabel, "Tricks", x + 70, labelY, 24, 7));
}

std::vector<ControlDef> TableControls() {
    std::vector<ControlDef> controls;
    // Frames first, so that every picture and box is drawn above them.
    controls.push_back({IDC_PLAY_AREA, ControlKind::Frame, "", 7, 7, 328, 224, kNone, 0});
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const SeatPlace& place = kSeatPlaces[seat];
        controls.push_back({kSeatControlIds[seat].frame, ControlKind::GroupBox, kCaptions[seat], place.frameX,
                            place.frameY, kPanelCx, place.frameCy, kNone, 0});
    }
    // Two units taller than the cards alone need, so that the "Keep" labels fit inside.
    const KittyControlIds& kitty = kKittyControlIds;
    controls.push_back({kitty.frame, ControlKind::GroupBox, "Kitty", 140, 87, 64, 55, kNone, 0});

    for (int seat = 0; seat < kTableSeats; ++seat) {
        AddSeatContents(controls, kSeatControlIds[seat], kSeatPlaces[seat]);
    }
    const int kittyX[kKittyCards] = {143, 162, 182};
    for (int k = 0; k < kKittyCards; ++k) {
        controls.push_back(Picture(kitty.pictures[k], kittyX[k], 97));
        controls.push_back(KeepBox(kitty.keepBoxes[k], kittyX[k] + 7, 126));
        controls.push_back(Label(kitty.keepLabels[k], "Keep", kittyX[k], 133, kCardStep, 8));
    }
    // The trick area shares the centre with the kitty; its pictures come last so they lie on top.
    for (int seat = 0; seat < kTableSeats; ++seat) {
        controls.push_back(
            Picture(kSeatControlIds[seat].trickPicture, kSeatPlaces[seat].trickX, kSeatPlaces[seat].trickY));
    }

    controls.push_back({IDC_SCORES, ControlKind::ListView, "", 338, 13, 111, 129, kBorder, 0});
    controls.push_back({IDC_LOG, ControlKind::ListBox, "", 339, 144, 110, 86, kVScroll | kHScroll | kBorder, 0});
    controls.push_back({ID_DIALOG_OK, ControlKind::PushButton, "&Close", 203, 232, 50, 14, kDefault, 0});
    return controls;
}

}  // namespace

const DialogTemplate& TableTemplate() {
    static const DialogTemplate tmpl{IDD_TABLE, "Marl", "Arial", 14, 456, 253, kDlgSysMenu, TableControls()};
    return tmpl;
}
