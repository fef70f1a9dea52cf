// SPDX-License-Identifier: GPL-3.0-or-later
// Template 194, the name prompt.
#include "resource_ids.h"
#include "template_list.h"

const DialogTemplate& NameTemplate() {
    // The template reads as a table, one control a line.
    // clang-format off
    static const DialogTemplate tmpl{
        IDD_NAME, "Select your name", "MS Sans Serif", 8, 117, 62, kDlgSysMenu,
        {
            {-1, ControlKind::Static, "Enter name or pick from list", 13, 7, 91, 8, kNone, 0},
            {IDC_NAME_BOX, ControlKind::ComboBox, "", 35, 21, 48, 182, kVScroll, 0},
            {ID_DIALOG_OK, ControlKind::PushButton, "OK", 7, 41, 50, 14, kDefault, 0},
            {ID_DIALOG_CANCEL, ControlKind::PushButton, "Cancel", 60, 41, 50, 14, kNone, 0},
        }};
    // clang-format on
    return tmpl;
}
