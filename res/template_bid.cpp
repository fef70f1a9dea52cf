// SPDX-License-Identifier: GPL-3.0-or-later
// Template 130, the bid prompt. No system menu, so no close box.
#include "resource_ids.h"
#include "template_list.h"

const DialogTemplate& BidTemplate() {
    // The template reads as a table, one control a line.
    // clang-format off
    static const DialogTemplate tmpl{
        IDD_BID, "Player 5 Bid", "MS Sans Serif", 8, 64, 110, kDlgNone,
        {
            {IDC_BID_HEADING, ControlKind::Static, "Enter Bid", 7, 7, 50, 12, kCentre | kSunken | kBorder, 0},
            {-1, ControlKind::GroupBox, "", 7, 23, 50, 64, kNone, 0},
            {IDC_BID_FIRST, ControlKind::RadioButton, "15", 16, 29, 24, 10, kGroup, 0},
            {IDC_BID_FIRST + 1, ControlKind::RadioButton, "20", 16, 40, 24, 10, kNone, 0},
            {IDC_BID_FIRST + 2, ControlKind::RadioButton, "25", 16, 51, 24, 10, kNone, 0},
            {IDC_BID_FIRST + 3, ControlKind::RadioButton, "30", 16, 63, 24, 10, kNone, 0},
            {IDC_BID_FIRST + 4, ControlKind::RadioButton, "Pass", 16, 74, 38, 10, kNone, 0},
            {ID_DIALOG_OK, ControlKind::PushButton, "OK", 7, 88, 50, 14, kDefault, 0},
        }};
    // clang-format on
    return tmpl;
}
