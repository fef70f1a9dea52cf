// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window system the program is about to use can be reached, asked before the
// application object exists: Qt aborts when it has no plugin for its platform or cannot open the
// platform's display.
#include <string>
#include <vector>

// Empty when one of the platforms Qt would try, in Qt's order, has its plugin installed and
// either can open its display or needs none (offscreen, vnc and the like); otherwise why not, in
// one line. Reads "-platform", "-platformpluginpath" and "-display" from the command line, then
// QT_QPA_PLATFORM, XDG_SESSION_TYPE, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
std::string DisplayUnavailableReason(int argc, char** argv);

// The same, given the platform names the installed plugins offer (lower case).
std::string DisplayUnavailableReason(int argc, char** argv, const std::vector<std::string>& installedPlatforms);

// The platform names the plugins in Qt's plugin folders offer, lower case and sorted.
std::vector<std::string> InstalledPlatforms(int argc, char** argv);

// Closes the connection a successful X check keeps open; called once the application object
// has its own connection.
void ReleaseDisplayProbe();
