// SPDX-License-Identifier: GPL-3.0-or-later
// Template 131, the trump prompt. No system menu, so no close box.
#include "resource_ids.h"
#include "template_list.h"

const DialogTemplate& TrumpTemplate() {
    // The template reads as a table, one control a line.
    // clang-format off
    static const DialogTemplate tmpl{
        IDD_TRUMP, "Name Trump", "MS Sans Serif", 8, 79, 97, kDlgNone,
        {
            {IDC_TRUMP_HEADING, ControlKind::Static, "Name Trump", 7, 7, 65, 12, kCentre | kSunken | kBorder, 0},
            {-1, ControlKind::GroupBox, "", 7, 17, 65, 56, kNone, 0},
            {IDC_TRUMP_FIRST, ControlKind::RadioButton, "Clubs", 16, 24, 54, 10, kGroup, 0},
            {IDC_TRUMP_FIRST + 1, ControlKind::RadioButton, "Diamonds", 16, 35, 54, 10, kNone, 0},
            {IDC_TRUMP_FIRST + 2, ControlKind::RadioButton, "Hearts", 16, 46, 54, 10, kNone, 0},
            {IDC_TRUMP_FIRST + 3, ControlKind::RadioButton, "Spades", 16, 58, 54, 10, kNone, 0},
            {ID_DIALOG_OK, ControlKind::PushButton, "OK", 7, 76, 65, 14, kDefault, 0},
        }};
    // clang-format on
    return tmpl;
}
