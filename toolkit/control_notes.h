// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the toolkit remembers of a control beside Qt's own state. Kept beside the widget, not in
// dynamic properties: each read of one first searches the class's whole table of properties by
// name, and the table's steps read them by the hundred (half of the work of the step that scores
// a hand).
#include <QString>
#include <optional>

class QObject;

struct ControlNotes {
    QString rawText;               // a static's text as set, prefixes and all
    bool noPrefix = false;         // a static that shows "&" as is
    bool nameChosen = false;       // the accessible name was set on purpose
    std::optional<int> bitmapId;   // the resource a picture shows, once one was given
    std::optional<int> readOrder;  // the place among the window's children before any was grouped
    bool isGroup = false;          // an invisible group of controls
};

// The control's notes, made on first use and dropped when the control is destroyed.
ControlNotes& NotesOf(const QObject* control);
// The control's notes if it has any, else nullptr.
const ControlNotes* FindNotes(const QObject* control);
