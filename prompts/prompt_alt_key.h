// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-second nudge of the bid and trump prompts: a single Alt key press to the prompt itself,
// so that its mnemonics show without the user touching the keyboard.
class CDialog;

// Arms the prompt's one-shot timer; returns its id for OnTimer and KillTimer.
unsigned StartAltKeyTimer(CDialog& prompt);
// Stops the timer at its first tick and presses Alt once in the prompt.
void DeliverAltKey(CDialog& prompt, unsigned timerId);
