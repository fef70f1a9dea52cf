#include "display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#define QUORLIN_CHECK_DISPLAY 1
#include <sys/stat.h>
#include <xcb/xcb.h>
#endif

#ifdef QUORLIN_CHECK_DISPLAY
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The value of "-name value" or "--name value", as Qt reads its own options: the last one given
// wins; empty when absent.
std::string Option(int argc, char** argv, const char* name) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-') ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0) value = argv[++i];
    }
    return value;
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

// The platforms Qt tries, in its order: the command line's, else QT_QPA_PLATFORM, else X11,
// after Wayland when a Wayland display is named (even as empty) or the session is Wayland's.
std::vector<std::string> ChosenPlatforms(int argc, char** argv) {
    std::string platforms = Option(argc, argv, "platform");
    if (platforms.empty()) platforms = Env("QT_QPA_PLATFORM");
    if (platforms.empty()) {
        const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr || Env("XDG_SESSION_TYPE") == "wayland";
        platforms = wayland ? "wayland;xcb" : "xcb";
    }
    return Split(platforms);
}

// The folders Qt looks for platform plugins in: the one given by -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each of its library paths.
QStringList PlatformPluginFolders(int argc, char** argv) {
    QStringList folders;
    std::string given = Option(argc, argv, "platformpluginpath");
    if (given.empty()) given = Env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!given.empty()) folders << QString::fromLocal8Bit(given.c_str());
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    return folders;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}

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

}  // namespace
#endif

std::vector<std::string> InstalledPlatforms(int argc, char** argv) {
    std::vector<std::string> keys;
#ifdef QUORLIN_CHECK_DISPLAY
    const QString platformInterface = QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");
    for (const QString& folder : PlatformPluginFolders(argc, argv)) {
        const QDir directory(folder);
        for (const QString& file : directory.entryList(QDir::Files)) {
            // Read from the file's metadata section: the plugin itself is not loaded.
            const QJsonObject meta = QPluginLoader(directory.absoluteFilePath(file)).metaData();
            if (!meta.value(QStringLiteral("IID")).toString().startsWith(platformInterface)) continue;
            const QJsonArray names =
                meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue name : names) keys.push_back(Lower(name.toString().toStdString()));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
#else
    (void)argc;
    (void)argv;
#endif
    return keys;
}

std::string DisplayUnavailableReason(int argc, char** argv) {
#ifdef QUORLIN_CHECK_DISPLAY
    return DisplayUnavailableReason(argc, argv, InstalledPlatforms(argc, argv));
#else
    (void)argc;
    (void)argv;
    return {};
#endif
}

std::string DisplayUnavailableReason(int argc, char** argv, const std::vector<std::string>& installedPlatforms) {
#ifdef QUORLIN_CHECK_DISPLAY
    std::string reasons;
    bool pluginMissing = false;
    for (const std::string& platform : ChosenPlatforms(argc, argv)) {
        std::string reason;
        const std::string key = Lower(platform);
        if (std::find(installedPlatforms.begin(), installedPlatforms.end(), key) == installedPlatforms.end()) {
            reason = "no Qt platform plugin '" + platform + "'";
            pluginMissing = true;
        } else if (key == "xcb") {
            std::string display = Option(argc, argv, "display");
            reason = XcbReason(display.empty() ? Env("DISPLAY") : display);
        } else if (key == "wayland" || key.rfind("wayland-", 0) == 0) {
            reason = WaylandReason();
        }
        if (reason.empty()) return {};  // this platform can start, or needs no display
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    if (pluginMissing) reasons += " (installed: " + Joined(installedPlatforms) + ")";
    return reasons;
#else
    (void)argc;
    (void)argv;
    (void)installedPlatforms;
    return {};
#endif
}

void ReleaseDisplayProbe() {
#ifdef QUORLIN_CHECK_DISPLAY
    if (g_probe != nullptr) xcb_disconnect(g_probe);
    g_probe = nullptr;
#endif
}
