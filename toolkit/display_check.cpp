#include "display_check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#define QUORLIN_CHECK_DISPLAY 1
#include <sys/stat.h>
#include <xcb/xcb.h>
#endif

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of "-name value" or "--name value", as Qt reads its own options; empty when absent.
std::string Option(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-') ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0) return argv[i + 1];
    }
    return {};
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        const std::string::size_type end = std::min(list.find(';', start), list.size());
        std::string part = list.substr(start, end - start);
        part = part.substr(0, part.find(':'));  // "xcb:option" names the platform xcb
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

#ifdef QUORLIN_CHECK_DISPLAY
// The probe's connection stays open until the program's own is made: were it the server's only
// client, closing it would reset the server, and a connection made during the reset is refused.
xcb_connection_t* g_probe = nullptr;

std::string XcbReason(const std::string& display) {
    if (display.empty()) return "DISPLAY is not set";
    ReleaseDisplayProbe();
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return "no X server at " + display;
    }
    g_probe = connection;
    return {};
}

std::string WaylandReason() {
    std::string socket = Env("WAYLAND_DISPLAY");
    if (socket.empty()) socket = "wayland-0";
    if (socket[0] != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) return "XDG_RUNTIME_DIR is not set";
        socket = runtime + "/" + socket;
    }
    struct stat status {};
    if (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) return {};
    return "no Wayland compositor at " + socket;
}
#endif

}  // namespace

std::string DisplayUnavailableReason(int argc, char** argv) {
#ifdef QUORLIN_CHECK_DISPLAY
    std::string platforms = Option(argc, argv, "platform");
    if (platforms.empty()) platforms = Env("QT_QPA_PLATFORM");
    // Unchosen, Qt picks X11 or Wayland by the session: either will do.
    std::vector<std::string> candidates = Split(platforms.empty() ? "xcb;wayland" : platforms);
    std::string reasons;
    for (const std::string& platform : candidates) {
        std::string reason;
        if (platform == "xcb") {
            std::string display = Option(argc, argv, "display");
            reason = XcbReason(display.empty() ? Env("DISPLAY") : display);
        } else if (platform == "wayland" || platform.rfind("wayland-", 0) == 0) {
            reason = WaylandReason();
        }
        if (reason.empty()) return {};  // this platform can start, or needs no display
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    return reasons;
#else
    (void)argc;
    (void)argv;
    return {};
#endif
}

void ReleaseDisplayProbe() {
#ifdef QUORLIN_CHECK_DISPLAY
    if (g_probe != nullptr) xcb_disconnect(g_probe);
    g_probe = nullptr;
#endif
}
