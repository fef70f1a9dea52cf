// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font of the program's menus, message boxes and the title bars Qt draws itself.

// Keeps the platform's interface font unless it resolves to a fixed-pitch family, which
// fontconfig gives for Qt's default "Sans Serif" on a system whose only fonts are the Liberation
// family: then the same size in Liberation Sans, which the package depends on.
void KeepInterfaceFontProportional();
