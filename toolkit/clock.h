// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' timers on the toolkit clock: real QTimers, or the manual clock of the tests.
class CDialog;

namespace ToolkitClock {
void Arm(CDialog& dialog, unsigned id, unsigned periodMs);  // replaces a timer of the same id
void Kill(CDialog& dialog, unsigned id);
void KillAll(CDialog& dialog);
bool IsArmed(const CDialog& dialog, unsigned id);
void Wait(unsigned ms, bool processEvents);  // real time, or the manual clock moves on
}  // namespace ToolkitClock
