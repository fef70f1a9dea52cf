// SPDX-License-Identifier: GPL-3.0-or-later
// quorlin-arena: headless duplicate games between computer players, and their figures.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "arena/match.h"
#include "model/program_text.h"

namespace {
constexpr char kProgram[] = "quorlin-arena";

// The ranges and defaults in this text are typed by hand. The ranges must agree with
// ValueOptions() and the defaults with MatchSettings, because nothing ties them together.
constexpr char kUsage[] =
    "Usage: quorlin-arena [OPTION]...\n"
    "Plays whole games of Marl between two kinds of computer player, every deal\n"
    "twice with the sides swapping seats, and prints side A's share of the games.\n"
    "\n"
    "      --games=N       games to play, 1 to 100000000, rounded up to an even\n"
    "                      number (default 2000)\n"
    "      --seed=S        the first deal's seed, 0 to 18446744073709551615\n"
    "                      (default 1)\n"
    "      --side-a=LEVEL  side A's player, easy, normal or hard (default hard)\n"
    "      --side-b=LEVEL  side B's player, easy, normal or hard (default normal)\n"
    "      --jobs=J        games played at once, 1 to 1024 (default: the number\n"
    "                      of cores)\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "Each option's value may also follow it as the next argument.\n";

// A plain decimal number from low to high; no sign, no spaces, no wrapping round.
bool ParseNumber(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t* value) {
    // Twenty digits are enough for the largest 64-bit value, 18446744073709551615. The digits-only
    // test has to come first because strtoull itself would skip leading spaces and take a sign.
    // Leading zeros count towards the length, so "007" reads as 7 but twenty-one zeros are
    // refused.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    // Twenty digits can still overflow: 99999999999999999999 ends here with ERANGE. On a refusal
    // *value keeps what it held.
    if (errno == ERANGE || number < low || number > high) return false;
    *value = number;
    return true;
}

// One option taking a value: it stores the value in the settings, or says what it takes.
struct ValueOption {
    // Written without the leading dashes, since ParseOptions strips them before it compares.
    const char* name;
    const char* takes;  // for the refusal: "--NAME takes ..., not 'VALUE'"
    // Returns false to refuse the value; ParseOptions then words the message from `takes`.
    std::function<bool(const std::string& value, MatchSettings* settings)> apply;
};

// Builds the `apply` of an option stored in a u32 field. `high` must itself fit in a u32, because
// the range check is what keeps the cast below from cutting off bits.
std::function<bool(const std::string&, MatchSettings*)> Number(std::uint64_t low, std::uint64_t high,
                                                               u32 MatchSettings::*field) {
    // Captures by value: the returned function is kept in the option table and called long after
    // these parameters are gone.
    return [=](const std::string& text, MatchSettings* settings) {
        std::uint64_t value = 0;
        if (!ParseNumber(text, low, high, &value)) return false;
        settings->*field = static_cast<u32>(value);
        return true;
    };
}

const std::vector<ValueOption>& ValueOptions() {
    // Built on the first call and kept until the program ends, so the iterator ParseOptions takes
    // into it stays valid.
    static const std::vector<ValueOption> options = {
        {"games", "a whole number from 1 to 100000000", Number(1, 100000000, &MatchSettings::games)},
        {"seed", "a whole number from 0 to 18446744073709551615",
         [](const std::string& text, MatchSettings* settings) {
             // The seed needs all 64 bits, so it cannot go through Number(), which writes u32
             // fields.
             return ParseNumber(text, 0, UINT64_MAX, &settings->seed);
         }},
        {"side-a", "easy, normal or hard",
         [](const std::string& text, MatchSettings* settings) { return ParseLevel(text.c_str(), &settings->sideA); }},
        {"side-b", "easy, normal or hard",
         [](const std::string& text, MatchSettings* settings) { return ParseLevel(text.c_str(), &settings->sideB); }},
        {"jobs", "a whole number from 1 to 1024", Number(1, 1024, &MatchSettings::jobs)},
    };
    return options;
}

enum class Parsed { Run, Help, Version, Refused };

// Reads the options into the settings; a refusal is said on stderr in one line.
Parsed ParseOptions(int argc, char** argv, MatchSettings* settings) {
    // Returns Parsed::Refused so that a caller can report and leave in one statement.
    const auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "%s: %s (see %s --help)\n", kProgram, why.c_str(), kProgram);
        return Parsed::Refused;
    };
    // Arguments take effect from left to right: a repeated option overwrites the earlier value,
    // and a bad option is refused before a later --help is seen.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // "--" ends the options. The program takes no other arguments, so whatever follows is
        // refused, and a "--" in last place is harmless.
        if (argument == "--") {
            if (i + 1 < argc) return refuse("unexpected argument '" + std::string(argv[i + 1]) + "'");
            break;
        }
        if (argument == "--help" || argument == "-h") return Parsed::Help;
        if (argument == "--version") return Parsed::Version;
        // rfind from position 0 can match only at the start, so this asks whether the argument
        // begins with two dashes. "-x" and a bare word both stop here.
        if (argument.rfind("--", 0) != 0) return refuse("unexpected argument '" + argument + "'");
        const std::size_t equals = argument.find('=');
        // In "--games=50" the '=' is at index 7, so five characters from index 2 give "games".
        // Without an '=' the name runs to the end.
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto& options = ValueOptions();
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&name](const ValueOption& known) { return name == known.name; });
        if (option == options.end()) return refuse("unknown option '" + argument + "'");
        // Must come before the next line, which would otherwise step past the last argument.
        if (equals == std::string::npos && i + 1 == argc) return refuse("option '" + argument + "' needs a value");
        // The next argument is taken as it stands, even with dashes: "--seed --jobs" offers
        // "--jobs" as the seed, and ParseNumber refuses it. "--games=" gives an empty value,
        // refused the same way.
        const std::string value = equals == std::string::npos ? argv[++i] : argument.substr(equals + 1);
        if (!option->apply(value, settings)) {
            return refuse("--" + name + " takes " + option->takes + ", not '" + value + "'");
        }
    }
    return Parsed::Run;
}

// A whole of zero gives 0.0 instead of a division by zero, as for a side that never held the bid.
double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}
}  // namespace

// The exit status is 0 after a match or a printed notice, 1 when PrintOrComplain returns false,
// and 2 for refused options.
int main(int argc, char** argv) {
    MatchSettings settings;
    switch (ParseOptions(argc, argv, &settings)) {
    case Parsed::Help: return PrintOrComplain(kUsage, kProgram) ? 0 : 1;
    case Parsed::Version: return PrintOrComplain(VersionNotice(kProgram), kProgram) ? 0 : 1;
    case Parsed::Refused: return 2;
    case Parsed::Run: break;
    }

    // Repeats the rounding PlayMatch does on the settings it is given, so that the total shown is
    // the number really played: 2001 becomes 2002.
    const u32 games = settings.games + settings.games % 2;
    const auto start = std::chrono::steady_clock::now();
    // Long runs report every 1% of the games on one rewritten line.
    const u32 step = games >= 100 ? games / 100 : games + 1;
    // With 2000 games the step is 20. Below 100 games the step is one more than the total, so
    // `done` never reaches it and only the last game is reported. PlayMatch makes these calls one
    // at a time, so the lines cannot mix.
    const MatchResult result = PlayMatch(settings, [&](u32 done) {
        if (done % step != 0 && done != games) return;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The carriage return goes back over the previous report. Progress goes to stderr, which
        // leaves stdout with the figures alone.
        std::fprintf(stderr, "\r%u/%u games, %.0f s", done, games, seconds);
        if (done == games) std::fprintf(stderr, "\n");
    });

    double low = 0;
    double high = 0;
    // The interval comes back as fractions, hence the factors of 100 where it is printed.
    WilsonInterval(result.winsA, result.games, &low, &high);
    const double hands = result.hands == 0 ? 1.0 : static_cast<double>(result.hands);
    std::printf("%u games (%u duplicate deals), seed %llu: %s against %s\n", result.games, result.games / 2,
                static_cast<unsigned long long>(settings.seed), LevelName(settings.sideA), LevelName(settings.sideB));
    // Unfinished games stay in the total without counting as wins: 100 wins in 200 games with 10
    // unfinished still print as 50.0%.
    std::printf("%s side wins %.1f%% of games (95%% interval %.1f%% to %.1f%%), %u unfinished\n",
                LevelName(settings.sideA), Percent(result.winsA, result.games), 100 * low, 100 * high,
                result.unfinished);
    std::printf("hands: %llu, %.1f per game\n", static_cast<unsigned long long>(result.hands), hands / result.games);
    std::printf("points per hand: %s %.2f, %s %.2f\n", LevelName(settings.sideA),
                static_cast<double>(result.pointsA) / hands, LevelName(settings.sideB),
                static_cast<double>(result.pointsB) / hands);
    std::printf("bids made: %s %u of %u (%.1f%%), %s %u of %u (%.1f%%)\n", LevelName(settings.sideA), result.madeA,
                result.contractsA, Percent(result.madeA, result.contractsA), LevelName(settings.sideB), result.madeB,
                result.contractsB, Percent(result.madeB, result.contractsB));
    double madeLow = 0;
    double madeHigh = 0;
    const u32 contracts = result.contractsA + result.contractsB;
    const u32 made = result.madeA + result.madeB;
    // Pools both sides' contracts into one proportion. With no contracts at all the line shows
    // 0.0% with an interval from 0.0% to 100.0%.
    WilsonInterval(made, contracts, &madeLow, &madeHigh);
    std::printf("bids made by both sides: %u of %u (%.1f%%, 95%% interval %.1f%% to %.1f%%)\n", made, contracts,
                Percent(made, contracts), 100 * madeLow, 100 * madeHigh);
    return 0;
}
