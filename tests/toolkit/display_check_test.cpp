// SPDX-License-Identifier: GPL-3.0-or-later
// Which platform the program would use, and whether it can open that platform's display.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/display_check.h"

namespace {

// Sets the variables for one case and puts the old values back afterwards.
class Environment {
public:
    // Unsets all five variables before setting those of the case, so nothing inherited from the
    // shell can change the answer. A case may set only names from this list, as no other name is
    // put back afterwards.
    Environment(std::vector<std::pair<const char*, const char*>> values) {
        for (const char* name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE"}) {
            // qgetenv returns an empty array both for an unset variable and for one set to
            // nothing, so whether it was set is kept separately.
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        for (const auto& [name, value] : values) qputenv(name, value);
    }
    ~Environment() {
        for (const Saved& s : m_saved) {
            // A variable that was unset must be unset again: one case below expects an empty
            // WAYLAND_DISPLAY to have Wayland tried, which an unset one does not.
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_saved;
};

// Builds an argv whose pointers lead into the strings of args, so args must outlive the result and
// stay unchanged while it is used. The program name is added to args itself, so args.size()
// afterwards is the argc to pass.
std::vector<char*> Arguments(std::vector<std::string>& args) {
    // Comes before any pointer is taken, because inserting moves the strings and may reallocate
    // them.
    args.insert(args.begin(), "quorlin");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // By C convention argv[argc] is null; this entry is not counted in argc.
    argv.push_back(nullptr);
    return argv;
}

// Fixed plugin lists stand in for the installed ones, so the expected reasons do not depend on the
// machine.
const std::vector<std::string> kWithWayland{"minimal", "offscreen", "wayland", "xcb"};
const std::vector<std::string> kWithoutWayland{"minimal", "offscreen", "xcb"};

}  // namespace

TEST(DisplayCheckTest, NamesWhyThePlatformsQtWouldTryCannotStart) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        std::vector<std::string> args;
        // A reference is enough, as both lists live at namespace scope and outlast the cases.
        const std::vector<std::string>& installed;
        // Empty when some platform in the list can start. Otherwise it gives one reason per
        // platform in the order tried, joined by "; ", so "wayland;xcb" with nothing else set
        // yields the XDG_RUNTIME_DIR reason and then the DISPLAY one. The installed plugins are
        // appended only when a plugin is missing.
        std::string reason;
    };
    // The cases rely on no X server answering at displays 4711 to 4713 and on /nonexistent not
    // existing.
    const Case cases[] = {
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, kWithWayland, ""},
        {{{"QT_QPA_PLATFORM", "minimal"}}, {}, kWithWayland, ""},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, kWithWayland, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, kWithWayland, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}}, {}, kWithWayland, "no X server at :4711"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-display", ":4712"}, kWithWayland, "no X server at :4712"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, kWithWayland, ""},  // the command line wins
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"--platform", "xcb"}, kWithWayland, "DISPLAY is not set"},
        {{}, {"-platform", "xcb", "-platform", "offscreen"}, kWithWayland, ""},  // the last one given
        {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/nonexistent"}},
         {},
         kWithWayland,
         "no Wayland compositor at /nonexistent/wayland-0"},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, kWithWayland, "XDG_RUNTIME_DIR is not set; DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, kWithWayland, ""},  // the second can start
        {{},
         {"-platform", "nonesuch"},
         kWithWayland,
         "no Qt platform plugin 'nonesuch' (installed: minimal, offscreen, wayland, xcb)"},
        {{{"QT_QPA_PLATFORM", "wayland"}},
         {},
         kWithoutWayland,
         "no Qt platform plugin 'wayland' (installed: minimal, offscreen, xcb)"},
        {{{"QT_QPA_PLATFORM", "OffScreen"}}, {}, kWithWayland, ""},  // Qt matches names in any case
        // Unchosen: X11, after Wayland when a Wayland display is named or the session is Wayland's.
        {{}, {}, kWithWayland, "DISPLAY is not set"},
        {{{"XDG_SESSION_TYPE", "x11"}}, {}, kWithWayland, "DISPLAY is not set"},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/nonexistent"}},
         {},
         kWithWayland,
         "no Wayland compositor at /nonexistent/wayland-0; DISPLAY is not set"},
        {{{"WAYLAND_DISPLAY", "/"}},
         {},
         kWithoutWayland,
         "no Qt platform plugin 'wayland'; DISPLAY is not set (installed: minimal, offscreen, xcb)"},
        {{{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":4713"}},
         {},
         kWithoutWayland,
         "no Qt platform plugin 'wayland'; no X server at :4713 (installed: minimal, offscreen, xcb)"},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each case starts from the surrounding environment and
        // not from the one before.
        Environment env(c.env);
        // A copy, because Arguments adds the program name to it and the case is const.
        std::vector<std::string> args = c.args;
        std::vector<char*> argv = Arguments(args);
        EXPECT_EQ(DisplayUnavailableReason(static_cast<int>(args.size()), argv.data(), c.installed), c.reason)
            << (c.env.empty() ? "nothing set" : c.env[0].second) << " " << (c.args.empty() ? "" : c.args[0]);
    }
}

// The plugins this Qt has are found where Qt itself looks, without loading them.
TEST(DisplayCheckTest, FindsTheInstalledPlatformPlugins) {
    std::vector<std::string> args;
    std::vector<char*> argv = Arguments(args);
    const std::vector<std::string> installed = InstalledPlatforms(1, argv.data());
    // Other plugins may be present too; only these three have to be found.
    for (const char* platform : {"offscreen", "minimal", "xcb"}) {
        EXPECT_NE(std::find(installed.begin(), installed.end(), platform), installed.end()) << platform;
    }
    // Offscreen needs no display, so the check has to pass even on a machine without one.
    Environment env(std::vector<std::pair<const char*, const char*>>{{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(DisplayUnavailableReason(1, argv.data()), "");
}
