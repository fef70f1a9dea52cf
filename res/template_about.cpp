// SPDX-License-Identifier: GPL-3.0-or-later
// Template 100, the about box.
#include "resource_ids.h"
#include "template_list.h"

const DialogTemplate& AboutTemplate() {
    // The template reads as a table, one control a line.
    // clang-format off
    static const DialogTemplate tmpl{
        IDD_ABOUTBOX, "About Quorlin", "Arial", 11, 235, 55, kDlgSysMenu,
        {
            {-1, ControlKind::Icon, "", 11, 17, 20, 20, kNone, IDR_MAINFRAME},
            {-1, ControlKind::Static, "Quorlin Version 1.0", 40, 10, 119, 8, kNoPrefix, 0},
            {ID_DIALOG_OK, ControlKind::PushButton, "OK", 178, 7, 50, 14, kDefault, 0},
        }};
    // clang-format on
    return tmpl;
}
