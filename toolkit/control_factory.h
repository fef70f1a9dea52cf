// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a template's controls into widgets on the dialog's window and wires their
// notifications to the dialog's message table.
#include "dialog_impl.h"
#include "dialog_units.h"

void BuildControls(CDialog::Impl& impl, const DialogTemplate& tmpl, const DialogUnits& units);
