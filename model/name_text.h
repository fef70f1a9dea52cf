// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's name as the name prompt keeps it and as the table shows it. Names are UTF-8.
#include <string>

// The name with each control character (C0, DEL, C1) and each line or paragraph separator
// replaced by a space, so that a name stays on one line and carries nothing invisible.
std::string WithControlsAsSpaces(const std::string& name);

// The name between first-strong isolate and pop directional isolate marks: whatever its own
// direction or direction marks, it cannot reorder the text around it.
std::string IsolatedName(const std::string& name);
