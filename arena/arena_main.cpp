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
                 "  KIND is strong or baseline (default: strong against baseline).\n"
                 "  Every deal is played twice with the sides swapping seats.\n");
}

bool ParseKind(const char* text, PlayerKind* kind) {
    if (std::strcmp(text, "strong") == 0)
        *kind = PlayerKind::Strong;
    else if (std::strcmp(text, "baseline") == 0)
        *kind = PlayerKind::Baseline;
    else
        return false;
    return true;
}

bool ParseNumber(const char* text, unsigned long long* value) {
    char* end = nullptr;
    *value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

const char* KindName(PlayerKind kind) { return kind == PlayerKind::Strong ? "strong" : "baseline"; }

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
            ok = ParseKind(value, &settings.sideA);
        else if (std::strcmp(option, "--side-b") == 0)
            ok = ParseKind(value, &settings.sideB);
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
                static_cast<unsigned long long>(settings.seed), KindName(settings.sideA), KindName(settings.sideB));
    std::printf("%s side wins %.1f%% of games (95%% interval %.1f%% to %.1f%%), %u unfinished\n",
                KindName(settings.sideA), Percent(result.winsA, result.games), 100 * low, 100 * high,
                result.unfinished);
    std::printf("hands: %llu, %.1f per game\n", static_cast<unsigned long long>(result.hands), hands / result.games);
    std::printf("points per hand: %s %.2f, %s %.2f\n", KindName(settings.sideA),
                static_cast<double>(result.pointsA) / hands, KindName(settings.sideB),
                static_cast<double>(result.pointsB) / hands);
    std::printf("bids made: %s %u of %u (%.1f%%), %s %u of %u (%.1f%%)\n", KindName(settings.sideA), result.madeA,
                result.contractsA, Percent(result.madeA, result.contractsA), KindName(settings.sideB), result.madeB,
                result.contractsB, Percent(result.madeB, result.contractsB));
    return 0;
}
