/*
 * Sorts the arguments into the program's own options, Qt's options and mistakes, and composes the
 * help and version texts. ParseCommandLine walks the list once from left to right, and the first
 * request for help or version, or the first mistake, ends the walk with its answer. Qt's options
 * are only recognised and stepped over here, along with their values. Nothing is printed: the
 * caller gets an action, an error text and a pace to act on.
 */
#include "command_line.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/program_text.h"
#include "toolkit/translate.h"

namespace {

// The options Qt reads itself, each with one dash or two.
struct QtOption {
    // Stored without dashes and matched whole, so a shortened name such as "plat" is not found.
    const char* name;
    // Tells the parser to skip the next argument too; otherwise the value would be refused as a
    // stray argument.
    bool takesValue;        // "-name value"
    bool takesJoinedValue;  // "-name=value" as well
};
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

const QtOption* FindQtOption(const std::string& name) {
    const auto found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [&name](const QtOption& option) { return name == option.name; });
    // The search runs over a plain array, so its result is already a pointer into the static table
    // and stays valid.
    return found == std::end(kQtOptions) ? nullptr : found;
}

CommandLine Refuse(std::string error) { return {CommandLine::Action::Refuse, std::move(error), 0}; }

// UsageText spells out both limits as literal text, so a change here needs the same change there.
constexpr std::uint32_t kFastestPaceMs = 10;
constexpr std::uint32_t kSlowestPaceMs = 10000;

// A pace is a plain decimal number of milliseconds in range; 0 for anything else.
std::uint32_t ParsePace(const std::string& text) {
    // Five digits are enough for 10000 and keep std::stoul from overflowing. The digit test stops
    // signs, blanks and trailing letters, which std::stoul would let through.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::uint32_t ms = static_cast<std::uint32_t>(std::stoul(text));
    // 0 can stand for a bad value because it lies below the fastest pace: "9" and "10001" both
    // give 0, "00500" gives 500.
    return ms >= kFastestPaceMs && ms <= kSlowestPaceMs ? ms : 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // The end of the options; the program takes no other arguments.
            if (i + 1 < arguments.size())
                return Refuse(Tr("CommandLine", "unexpected argument '%1'").Arg(arguments[i + 1]));
            break;
        }
        // Returning at once leaves later arguments unchecked: "--help --bogus" shows the help,
        // while "--bogus --help" is refused.
        if (argument == "--help" || argument == "-h") return {CommandLine::Action::ShowHelp, {}, 0};
        if (argument == "--version") return {CommandLine::Action::ShowVersion, {}, 0};
        // rfind from position 0 tests only the start of the argument. "--pace500" does not match
        // and ends up refused as an unknown option.
        if (argument == "--pace" || argument.rfind("--pace=", 0) == 0) {
            const bool joined = argument != "--pace";
            if (!joined && i + 1 == arguments.size()) return Refuse(Tr("CommandLine", "option '--pace' needs a value"));
            // 7 is the length of "--pace=". The separate form moves i on to the value, so the loop
            // does not read it again as an argument. An empty value fails in ParsePace, and of
            // several paces the last one holds.
            const std::string value = joined ? argument.substr(7) : arguments[++i];
            parsed.stepPeriodMs = ParsePace(value);
            if (parsed.stepPeriodMs == 0) {
                return Refuse(Tr("CommandLine", "--pace takes milliseconds from %1 to %2, not '%3'")
                                  .Arg(kFastestPaceMs)
                                  .Arg(kSlowestPaceMs)
                                  .Arg(value));
            }
            continue;
        }
        // Also catches an empty argument and a lone "-", so argument[1] exists below.
        if (argument.size() < 2 || argument[0] != '-')
            return Refuse(Tr("CommandLine", "unexpected argument '%1'").Arg(argument));

        // "-style=Fusion" and "--style=Fusion" both become "style=Fusion", with equals at 5 and
        // the name "style". Without "=", equals is npos and the whole word is looked up.
        const std::string word = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = word.find('=');
        const QtOption* option = FindQtOption(word.substr(0, equals));
        if (!option || (equals != std::string::npos && !option->takesJoinedValue)) {
            return Refuse(Tr("CommandLine", "unknown option '%1'").Arg(argument));
        }
        if (!option->takesValue || equals != std::string::npos) continue;
        if (i + 1 == arguments.size()) return Refuse(Tr("CommandLine", "option '%1' needs a value").Arg(argument));
        // Whatever follows is taken as the value, even if it looks like an option: "-style --help"
        // does not show the help.
        ++i;  // the value is Qt's to judge
    }
    return parsed;
}

std::string UsageText() {
    // Every line within 79 columns, for an 80-column terminal.
    // One paragraph a text, so a translator sees whole sentences and keeps the option names.
    return Tr("CommandLine", "Usage: quorlin [OPTION]...\n").Str() +
           Tr("CommandLine",
              "A card table for Marl, a trick-taking game for four seats in two partnerships\n"
              "with bidding: play against computer seats, or share one screen with others.\n")
               .Str() +
           "\n" +
           Tr("CommandLine",
              "  -h, --help          show this help and exit\n"
              "      --version       show the version and exit\n"
              "      --pace=MS       the table's pause between dealing or drawing each card\n"
              "                      and between turns, in milliseconds from 10 to 10000\n"
              "                      (default 500)\n"
              "  -platform NAME      Qt's platform plugin, such as xcb, wayland or offscreen\n"
              "  -style NAME         Qt's widget style, such as Fusion\n")
               .Str() +
           "\n" +
           Tr("CommandLine",
              "Qt's other standard options are accepted as well. The rules of Marl are in\n"
              "the help page that the launcher's Help button opens; see also quorlin(6).\n")
               .Str();
}

std::string VersionText() { return VersionNotice("quorlin"); }
