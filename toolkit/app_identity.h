// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the application object and gives it the program's icon and a proportional interface
// font, the same for the program and for the tests' application.
constexpr char kProgramName[] = "quorlin";
constexpr char kDesktopEntryName[] = "org.quorlin.quorlin";  // its desktop entry, without ".desktop"
void ApplyProgramIdentity();
