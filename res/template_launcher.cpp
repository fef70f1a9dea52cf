// Template 102, the launcher.
#include "resource_ids.h"
#include "template_list.h"

const DialogTemplate& LauncherTemplate() {
    static const DialogTemplate tmpl{
        IDD_LAUNCHER, "Quorlin", "Arial", 11, 119, 197, kDlgSysMenu | kDlgMinimizeBox | kDlgTaskbar,
        {
            {-1, ControlKind::Static, "Number of\r\nplayers", 7, 7, 37, 19, kCentre, 0},
            {1000, ControlKind::ComboBox, "", 13, 29, 25, 65, kSorted | kVScroll, 0},
            {-1, ControlKind::Static, "Game type", 52, 15, 58, 14, kCentre | kVCentre, 0},
            {1001, ControlKind::ComboBox, "", 54, 29, 58, 46, kSorted | kVScroll, 0},
            {-1, ControlKind::GroupBox, "Options", 7, 44, 105, 42, kNone, 0},
            {1176, ControlKind::CheckBox, "Show all cards", 26, 56, 63, 10, kNone, 0},
            {1177, ControlKind::CheckBox, "Double Shoots", 26, 69, 64, 10, kNone, 0},
            {1171, ControlKind::PushButton, "Pick Names", 35, 89, 50, 14, kNone, 0},
            {1002, ControlKind::PushButton, "&Start game", 34, 108, 50, 14, kNone, 0},
            {1003, ControlKind::PushButton, "&Help", 33, 127, 50, 14, kNone, 0},
            {2, ControlKind::PushButton, "&Exit", 35, 146, 50, 14, kNone, 0},
            {-1, ControlKind::GroupBox, "Computer plays", 7, 163, 105, 28, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST, ControlKind::CheckBox, "&1", 16, 175, 20, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 1, ControlKind::CheckBox, "&2", 40, 175, 20, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 2, ControlKind::CheckBox, "&3", 64, 175, 20, 10, kNone, 0},
            {IDC_COMPUTER_SEAT_FIRST + 3, ControlKind::CheckBox, "&4", 88, 175, 20, 10, kNone, 0},
        }};
    return tmpl;
}
