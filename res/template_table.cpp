// Template 129, the table window: six seat panels around the kitty and the trick area, the score
// list and the message log to the right. Positions in dialog units.
#include "resource_ids.h"
#include "template_list.h"

namespace {

// One seat panel: where it stands and the ids of its controls by role.
struct SeatLayout {
    int frameId, frameX, frameY, frameCy;
    int firstPicture, pictureX, pictureY;  // pictures are firstPicture .. firstPicture + 4
    int keepBoxes[5];
    int keepLabels[5];
    int button, bidBox, drawBox, tricksBox;
    int bidLabel, drawLabel, tricksLabel;
    int trickPicture, trickX, trickY;
};

constexpr int kPanelCx = 104;
constexpr int kCardCx = 19;
constexpr int kCardCy = 27;
constexpr int kCardStep = 19;

constexpr SeatLayout kSeats[6] = {
    {1022, 119, 151, 77, 1003, 124, 161, {1008, 1010, 1011, 1012, 1013}, {1009, 1014, 1015, 1016, 1017},
     1018, 1019, 1020, 1025, 1023, 1024, 1026, 1021, 162, 123},
    {1057, 119, 14, 74, 1039, 124, 23, {1044, 1046, 1047, 1048, 1049}, {1045, 1050, 1051, 1052, 1053},
     1054, 1055, 1056, 1059, 1061, 1062, 1060, 1058, 162, 90},
    {1081, 10, 14, 74, 1063, 15, 23, {1068, 1070, 1071, 1072, 1073}, {1069, 1074, 1075, 1076, 1077},
     1078, 1079, 1080, 1083, 1085, 1086, 1084, 1082, 53, 90},
    {1106, 12, 151, 77, 1087, 15, 161, {1092, 1094, 1095, 1096, 1097}, {1093, 1098, 1099, 1100, 1101},
     1102, 1103, 1104, 1109, 1107, 1108, 1110, 1105, 53, 123},
    {1129, 227, 14, 74, 1111, 230, 23, {1116, 1118, 1119, 1120, 1121}, {1117, 1122, 1123, 1124, 1125},
     1126, 1127, 1128, 1131, 1133, 1134, 1132, 1130, 269, 90},
    {1154, 227, 151, 77, 1135, 232, 163, {1140, 1142, 1143, 1144, 1145}, {1141, 1146, 1147, 1148, 1149},
     1150, 1151, 1152, 1157, 1155, 1156, 1158, 1153, 269, 123},
};

// The set-up replaces these with the players' names where they have one.
constexpr const char* kCaptions[6] = {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5", "Player 6"};

constexpr std::uint32_t kBoxStyle = kReadOnly | kCentre | kBorder;

ControlDef Picture(int id, int x, int y) {
    return {id, ControlKind::Picture, "", x, y, kCardCx, kCardCy, kNone, IDB_CARD_BLANK};
}

ControlDef KeepBox(int id, int x, int y) {
    return {id, ControlKind::CheckBox, "", x, y, 8, 7, kNone, 0};
}

ControlDef Label(int id, const char* text, int x, int y, int cx, int cy) {
    return {id, ControlKind::Static, text, x, y, cx, cy, kCentre, 0};
}

// Everything inside a panel, placed from its first picture: the row of cards, the keep boxes
// under the pictures with their labels, then the line of boxes and the action button with the
// boxes' labels under them. A card stands a little taller than its 27 units, so the keep boxes
// start 29 units down and are one unit shorter to leave the rest of the panel where it was.
void AddSeatContents(std::vector<ControlDef>& controls, const SeatLayout& s) {
    const int x = s.pictureX;
    const int keepY = s.pictureY + 29;
    const int buttonY = keepY + 15;
    const int boxY = buttonY + 1;
    const int labelY = boxY + 12;
    for (int k = 0; k < 5; ++k) {
        controls.push_back(Picture(s.firstPicture + k, x + k * kCardStep, s.pictureY));
    }
    for (int k = 0; k < 5; ++k) {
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
    controls.push_back({1159, ControlKind::Frame, "", 7, 7, 328, 224, kNone, 0});
    for (int seat = 0; seat < 6; ++seat) {
        const SeatLayout& s = kSeats[seat];
        controls.push_back({s.frameId, ControlKind::GroupBox, kCaptions[seat], s.frameX, s.frameY,
                            kPanelCx, s.frameCy, kNone, 0});
    }
    // Two units taller than the cards alone need, so that the "Keep" labels fit inside.
    controls.push_back({1027, ControlKind::GroupBox, "Kitty", 140, 87, 64, 55, kNone, 0});

    for (const SeatLayout& s : kSeats) {
        AddSeatContents(controls, s);
    }
    const int kittyX[3] = {143, 162, 182};
    for (int k = 0; k < 3; ++k) {
        controls.push_back(Picture(1028 + k, kittyX[k], 97));
        controls.push_back(KeepBox(1031 + k, kittyX[k] + 7, 126));
        controls.push_back(Label(1034 + k, "Keep", kittyX[k], 133, kCardStep, 8));
    }
    // The trick area shares the centre with the kitty; its pictures come last so they lie on top.
    for (const SeatLayout& s : kSeats) {
        controls.push_back(Picture(s.trickPicture, s.trickX, s.trickY));
    }

    controls.push_back({1038, ControlKind::ListView, "", 338, 13, 111, 129, kBorder, 0});
    controls.push_back({1037, ControlKind::ListBox, "", 339, 144, 110, 86, kVScroll | kHScroll | kBorder, 0});
    controls.push_back({1, ControlKind::PushButton, "&Close", 203, 232, 50, 14, kDefault, 0});
    return controls;
}

}  // namespace

const DialogTemplate& TableTemplate() {
    static const DialogTemplate tmpl{IDD_TABLE, "Marl", "Arial", 14, 456, 253, kDlgSysMenu, TableControls()};
    return tmpl;
}
