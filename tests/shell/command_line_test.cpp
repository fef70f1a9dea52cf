/*
 * Feeds tables of argument lists to ParseCommandLine and checks the returned action, error text
 * and step period, then checks the wording and layout of the version and usage texts. The lists
 * hold what follows the program's name, so an empty one is a plain start. Three tables divide the
 * outcomes: lines that are accepted without a pace, lines that set a pace, and lines that are
 * refused. Each row is parsed on its own, so rows can be added or moved freely.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// Along with the action, these rows demand an empty error and a period of 0. Zero is what a line
// without --pace yields, and it cannot be mistaken for a chosen pace because the smallest one
// accepted is 10.
TEST(ParseCommandLine, AnswersHelpAndVersionAndLetsQtOptionsThrough) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
    } cases[] = {
        {{}, Action::Play},
        {{"--help"}, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion},
        {{"-platform", "offscreen"}, Action::Play},
        {{"--platform", "offscreen", "-style", "Fusion"}, Action::Play},
        {{"-style=Fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"}, Action::Play},
        // A value is Qt's to judge, even one that looks like ours.
        {{"-qwindowtitle", "--version"}, Action::Play},
        {{"-style", "Fusion", "--version"}, Action::ShowVersion},
        // "--" ends the options.
        {{"--"}, Action::Play},
        {{"-qwindowtitle", "--"}, Action::Play},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        // The whole loop shares this line, so the arguments are printed to tell which row failed.
        EXPECT_EQ(parsed.action, c.action) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.error, "") << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.stepPeriodMs, 0u) << ::testing::PrintToString(c.arguments);
    }
}

// Both ends of the range belong to it: 10 and 10000 are accepted here, while 9 and 10001 are
// refused in the next test.
TEST(ParseCommandLine, TakesThePaceInMillisecondsInRange) {
    const struct {
        std::vector<std::string> arguments;
        std::uint32_t stepPeriodMs;
    } cases[] = {
        {{"--pace=100"}, 100},
        {{"--pace", "10"}, 10},
        {{"-platform", "xcb", "--pace=10000", "-reverse"}, 10000},
        {{"--pace=300", "--pace=200"}, 200},  // the last one counts
        {{"--pace=100", "--"}, 100},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, Action::Play) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.stepPeriodMs, c.stepPeriodMs) << ::testing::PrintToString(c.arguments);
    }
}

// A refused line must carry its exact message, so a change of wording in the parser has to be made
// here too.
TEST(ParseCommandLine, RefusesWhatItDoesNotKnowInOneLine) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-v"}, "unknown option '-v'"},
        {{"--help=all"}, "unknown option '--help=all'"},
        {{"-platform=xcb"}, "unknown option '-platform=xcb'"},  // Qt reads no joined value here
        {{"-reverse=yes"}, "unknown option '-reverse=yes'"},
        {{"-"}, "unexpected argument '-'"},
        {{"game.txt"}, "unexpected argument 'game.txt'"},
        {{"-style"}, "option '-style' needs a value"},
        {{"--pace"}, "option '--pace' needs a value"},
        {{"--pace=9"}, "--pace takes milliseconds from 10 to 10000, not '9'"},
        {{"--pace", "10001"}, "--pace takes milliseconds from 10 to 10000, not '10001'"},
        {{"--pace=fast"}, "--pace takes milliseconds from 10 to 10000, not 'fast'"},
        {{"--pace=-100"}, "--pace takes milliseconds from 10 to 10000, not '-100'"},
        {{"--pace="}, "--pace takes milliseconds from 10 to 10000, not ''"},
        {{"--pace=99999999999999999999"}, "--pace takes milliseconds from 10 to 10000, not '99999999999999999999'"},
        // The first problem is the one reported, before a later --help.
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        {{"--", "--help"}, "unexpected argument '--help'"},
        {{"--", "game.txt"}, "unexpected argument 'game.txt'"},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, Action::Refuse) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(CommandLineTexts, VersionAndOneLinePerOption) {
    const std::string version = VersionText();
    // A search backwards from position 0 can match at the very start or not at all, so a result of
    // 0 means that the text begins with this prefix.
    EXPECT_EQ(version.rfind("quorlin 1.0\nCopyright (C) ", 0), 0u) << version;
    EXPECT_NE(version.find("\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"),
              std::string::npos);
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("Usage: quorlin [OPTION]...\n", 0), 0u);
    // The leading newline ties each option to the start of a line, and the trailing space ends its
    // name, so a longer option with the same beginning does not match.
    for (const char* option :
         {"\n  -h, --help ", "\n      --version ", "\n      --pace=MS ", "\n  -platform NAME ", "\n  -style NAME "}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    for (const std::string& text : {usage, version}) {
        std::size_t start = 0;
        // Measures each line that ends in a newline. For "ab\ncd\n" the first pass has start 0 and
        // end 2, a length of 2; then start becomes 3 and end 5. The step must move start before it
        // searches again, or it would find the same newline forever.
        for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
            EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    }
}

}  // namespace
