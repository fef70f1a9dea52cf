// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A template holding one control of each kind the table uses, for tests of those controls.
#include "res/templates.h"

// Supplies a small dialog template and its control ids, so that control tests don't depend on the
// program's own dialogs. A test calls AddSampleTemplate first and can then create a CDialog with
// kSampleTemplate, reaching each control by the id that its table row carries.
enum SampleIds {
    kSampleTemplate = 9001,
    kSampleListBox = 10,
    kSampleListView = 11,
    kSampleEdit = 12,
    kSampleOwnerDraw = 13,
    kSampleGroup = 14,
    kSampleFrame = 15,
    kSamplePicture = 16,
    kSampleHiddenButton = 17,
    kSampleCheck = 18,
};

// The template is built at the first call and lives until the program ends, so the returned
// reference stays valid for whoever keeps it.
inline const DialogTemplate& SampleTemplate() {
    static const DialogTemplate tmpl{
        kSampleTemplate,
        "Sample",
        "Arial",
        14,
        260,
        150,
        kDlgSysMenu,
        {
            {kSampleFrame, ControlKind::Frame, "", 2, 2, 256, 146, kNone, 0},
            {kSampleGroup, ControlKind::GroupBox, "Player 1", 5, 5, 80, 70, kNone, 0},
            {kSamplePicture, ControlKind::Picture, "", 10, 15, 19, 27, kNone, 141},
            {kSampleCheck, ControlKind::CheckBox, "", 12, 45, 8, 8, kNone, 0},
            {kSampleEdit, ControlKind::Edit, "", 40, 45, 22, 12, kReadOnly | kCentre | kBorder, 0},
            {kSampleOwnerDraw, ControlKind::OwnerDrawButton, "&Discard", 40, 58, 29, 15, kNone, 0},
            {kSampleHiddenButton, ControlKind::PushButton, "Hidden", 10, 80, 40, 14, kHidden, 0},
            {kSampleListView, ControlKind::ListView, "", 90, 5, 111, 60, kBorder, 0},
            {kSampleListBox, ControlKind::ListBox, "", 90, 70, 110, 60, kVScroll | kHScroll | kBorder, 0},
            {1, ControlKind::PushButton, "&Close", 205, 130, 50, 14, kDefault, 0},
        }};
    return tmpl;
}

inline void AddSampleTemplate() {
    // The static's initialiser runs once per program, so each test may call this without adding
    // the template twice. The comma expression only turns the call into a value to store.
    static const bool added = (AddDialogTemplate(SampleTemplate()), true);
    (void)added;
}
