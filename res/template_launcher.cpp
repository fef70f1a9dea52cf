// SPDX-License-Identifier: GPL-3.0-or-later
// Template 102, the launcher.
#include "resource_ids.h"
#include "template_list.h"

// The template is built on the first call and the same object is returned from then on, so callers
// may keep its address. The seat boxes take consecutive ids from IDC_COMPUTER_SEAT_FIRST, seats 1
// and 2 in the upper row and 3 and 4 below, so a seat's id is the first plus its number less one;
// keep them in step. Captions and group boxes share the id -1 and cannot be told apart by it. Exit
// carries ID_DIALOG_CANCEL, no control here has ID_DIALOG_OK, and no button is marked kDefault.
const DialogTemplate& LauncherTemplate() {
    // The template reads as a table, one control a line.
    // clang-format off
    static const DialogTemplate tmpl{
        IDD_LAUNCHER, "Quorlin", "Arial", 11, 119, 212, kDlgSysMenu | kDlgMinimizeBox,
        {
            {-1, ControlKind::Static, "Number of\r\nplayers", 7, 7, 37, 19, kCentre, 0},
            {IDC_PLAYERS, ControlKind::ComboBox, "", 13, 29, 25, 65, kSorted | kVScroll, 0},
            {-1, ControlKind::Static, "Game type", 52, 15, 58, 14, kCentre | kVCentre, 0},
            {IDC_GAME_TYPE, ControlKind::ComboBox, "", 54, 29, 58, 46, kSorted | kVScroll, 0},
            {-1, ControlKind::GroupBox, "Options", 7, 44, 105, 42, kNone, 0},
            {IDC_SHOW_ALL_CARDS, ControlKind::CheckBox, "Show all cards", 26, 56, 63, 10, kNone, 0},
            {IDC_DOUBLE_SHOOTS, ControlKind::CheckBox, "Double Shoots", 26, 69, 64, 10, kNone, 0},
            {-1, ControlKind::GroupBox, "Computer plays", 7, 89, 105, 40, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST, ControlKind::CheckBox, "Seat &1", 16, 101, 40, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 1, ControlKind::CheckBox, "Seat &2", 62, 101, 40, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 2, ControlKind::CheckBox, "Seat &3", 16, 114, 40, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 3, ControlKind::CheckBox, "Seat &4", 62, 114, 40, 10, kNone, 0},
            {IDC_PICK_NAMES, ControlKind::PushButton, "Pick Names", 7, 134, 50, 14, kNone, 0},
            {IDC_DEFAULTS, ControlKind::PushButton, "Defaults", 62, 134, 50, 14, kNone, 0},
            {IDC_START_GAME, ControlKind::PushButton, "&Start game", 34, 153, 50, 14, kNone, 0},
            {IDC_HELP, ControlKind::PushButton, "&Help", 33, 172, 50, 14, kNone, 0},
            {ID_DIALOG_CANCEL, ControlKind::PushButton, "&Exit", 35, 191, 50, 14, kNone, 0},
        }};
    // clang-format on
    return tmpl;
}
