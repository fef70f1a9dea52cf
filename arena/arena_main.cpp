// quorlin-arena: headless duplicate games between computer players, and their figures.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "arena/match.h"

namespace {
void Usage(FILE* out) {
    std::fprintf(out,
                 "Usage: quorlin-arena [--games N] [--seed S] [--side-a KIND] [--side-b KIND] [--jobs J]\n"
                 "  KIND is easy, normal or hard (default: hard against normal).\n"
                 "  J is the number of games played at once (default: the number of cores).\n"
                 "  Every deal is played twice with the sides swapping seats.\n");
}

bool ParseNumber(const char* text, unsigned long long* value) {
    char* end = nullptr;
    *value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}
}  // namespace

int main(int argc, char** argv) {
    MatchSettings settings;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0) {
            Usage(stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            Usage(stderr);
            return 2;
        }
        const char* value = argv[++i];
        unsigned long long number = 0;
        const bool isNumber = ParseNumber(value, &number);
        bool ok = true;
        if (std::strcmp(option, "--games") == 0 && isNumber && number > 0)
            settings.games = static_cast<u32>(number);
        else if (std::strcmp(option, "--seed") == 0 && isNumber)
            settings.seed = number;
        else if (std::strcmp(option, "--jobs") == 0 && isNumber && number > 0)
            settings.jobs = static_cast<u32>(number);
        else if (std::strcmp(option, "--side-a") == 0)
            ok = ParseLevel(value, &settings.sideA);
        else if (std::strcmp(option, "--side-b") == 0)
            ok = ParseLevel(value, &settings.sideB);
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "quorlin-arena: bad option %s %s\n", option, value);
            Usage(stderr);
            return 2;
        }
    }

    const u32 games = settings.games + settings.games % 2;
    const auto start = std::chrono::steady_clock::now();
    // Long runs report every 1% of the games on one rewritten line.
    const u32 step = games >= 100 ? games / 100 : games + 1;
    const MatchResult result = PlayMatch(settings, [&](u32 done) {
        if (done % step != 0 && done != games) return;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "\r%u/%u games, %.0f s", done, games, seconds);
        if (done == games) std::fprintf(stderr, "\n");
    });

    double low = 0;
    double high = 0;
    WilsonInterval(result.winsA, result.games, &low, &high);
    const double hands = result.hands == 0 ? 1.0 : static_cast<double>(result.hands);
    std::printf("%u games (%u duplicate deals), seed %llu: %s against %s\n", result.games, result.games / 2,
                static_cast<unsigned long long>(settings.seed), LevelName(settings.sideA), LevelName(settings.sideB));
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
    WilsonInterval(made, contracts, &madeLow, &madeHigh);
    std::printf("bids made by both sides: %u of %u (%.1f%%, 95%% interval %.1f%% to %.1f%%)\n", made, contracts,
                Percent(made, contracts), 100 * madeLow, 100 * madeHigh);
    return 0;
}
