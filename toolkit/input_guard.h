// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a person's input may reach a window or one of its controls now. Qt keeps the
// platform's own mouse and keys from a window behind a modal, but not a delayed or synthesised
// click, a key or close event sent straight to the window, or a click on a hidden control.
#include <QWidget>

// True while a modal dialog or message box other than this window (or the window holding
// this widget) is open above it.
bool IsBlockedByModal(const QWidget* widget);
// Shown, enabled and not behind a modal: only then is a click or selection a person's.
bool AcceptsUserInput(const QWidget* control);
