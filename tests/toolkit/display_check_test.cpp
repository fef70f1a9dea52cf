// Which platform the program would use, and whether it can open that platform's display.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>
#include <vector>

#include "toolkit/display_check.h"

namespace {

// Sets the variables for one case and puts the old values back afterwards.
class Environment {
public:
    Environment(std::vector<std::pair<const char*, const char*>> values) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        for (const auto& [name, value] : values) qputenv(name, value);
    }
    ~Environment() {
        for (const Saved& s : m_saved) {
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

}  // namespace

TEST(DisplayCheckTest, NamesWhyTheChosenPlatformCannotStart) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, ""},
        {{{"QT_QPA_PLATFORM", "minimal"}}, {}, ""},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}}, {}, "no X server at :4711"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-display", ":4712"}, "no X server at :4712"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, ""},  // the command line wins
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"--platform", "xcb"}, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/nonexistent"}},
         {},
         "no Wayland compositor at /nonexistent/wayland-0"},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, "XDG_RUNTIME_DIR is not set; DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, ""},  // the second can start
        {{}, {}, "DISPLAY is not set; XDG_RUNTIME_DIR is not set"},
    };
    for (const Case& c : cases) {
        Environment env(c.env);
        std::vector<std::string> args{"quorlin"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        EXPECT_EQ(DisplayUnavailableReason(static_cast<int>(args.size()), argv.data()), c.reason)
            << (c.env.empty() ? "nothing set" : c.env[0].second) << " " << (c.args.empty() ? "" : c.args[0]);
    }
}
