// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the toolkit asks of the test seams.
#include <functional>
#include <string>

class CDialog;

// The installed modal driver, or an empty function.
std::function<void(CDialog&)> CurrentModalDriver();
// True when a recorder took the message box instead of showing it.
bool RecordMessageBox(const std::string& text, const std::string& caption);
