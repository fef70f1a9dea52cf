#pragma once
// Whether the window system the program is about to use can be reached, asked before the
// application object exists: Qt aborts when it cannot open its platform's display.
#include <string>

// Empty when the display can be opened or the platform needs none (offscreen, vnc and the
// like); otherwise why not, in one line. Reads "-platform" and "-display" from the command line,
// then QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
std::string DisplayUnavailableReason(int argc, char** argv);

// Closes the connection a successful X check keeps open; called once the application object
// has its own connection.
void ReleaseDisplayProbe();
