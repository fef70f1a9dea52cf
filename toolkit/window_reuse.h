// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows kept for their owner's life. Building a window and its controls, and a new native
// window under X, is most of what opening a small prompt costs; so the window of a dialog whose
// controls the toolkit can all bring back to their template's state stays with the window that
// owned it when the dialog goes, and the next dialog of that template under that owner takes it.
#include "dialog_impl.h"

// Keeps the ended dialog's window for reuse and takes it from the dialog; false when it cannot
// be kept, and the dialog still holds it.
bool KeepWindowForReuse(CDialog::Impl& impl);
// Gives the dialog a kept window of the template under that owner, in the state a new one
// would have; false when none is kept.
bool TakeKeptWindow(CDialog& dialog, CDialog::Impl& impl, const DialogTemplate& tmpl, QWidget* owner);
