/*
 * Plays the games of a match on several threads and adds up their outcomes by side. The threads in
 * PlayMatch draw game numbers from a shared counter, and PlayMatchGame works out seating and seeds
 * from the settings and that number alone, so neither depends on which thread plays the game. Each
 * outcome waits in its own slot until the threads have joined; then Add turns team figures into
 * side figures.
 */
#include "arena/match.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "players/baseline_player.h"

namespace {
// A SplitMix64 step: it spreads neighbouring inputs, such as consecutive game numbers, into seeds
// that look unrelated. The unsigned arithmetic wraps by design.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

void Add(MatchResult& result, const GameOutcome& outcome, bool aIsTeam0) {
    const u32 a = aIsTeam0 ? 0 : 1;
    const u32 b = 1 - a;
    ++result.games;
    // The unfinished case has to be tested before the cast, which would turn -1 into a huge team
    // number.
    if (outcome.winningTeam < 0)
        ++result.unfinished;
    else if (static_cast<u32>(outcome.winningTeam) == a)
        ++result.winsA;
    result.hands += outcome.hands;
    result.pointsA += outcome.handPoints[a];
    result.pointsB += outcome.handPoints[b];
    result.contractsA += outcome.contracts[a];
    result.madeA += outcome.contractsMade[a];
    result.contractsB += outcome.contracts[b];
    result.madeB += outcome.contractsMade[b];
}
}  // namespace

const char* LevelName(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Easy: return "easy";
    case PlayerKind::Normal: return "normal";
    default: return "hard";
    }
}

bool ParseLevel(const char* name, PlayerKind* kind) {
    for (PlayerKind level : {PlayerKind::Easy, PlayerKind::Normal, PlayerKind::Hard}) {
        if (std::strcmp(name, LevelName(level)) == 0) {
            *kind = level;
            return true;
        }
    }
    return false;
}

// hardware_concurrency may return 0 when the number is not known.
u32 DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

std::unique_ptr<CSeatPlayer> MakePlayer(PlayerKind kind, std::uint64_t seed, const MatchSettings& settings) {
    switch (kind) {
    case PlayerKind::Easy: return std::make_unique<CBaselinePlayer>();
    case PlayerKind::Normal: return std::make_unique<CStrongPlayer>(seed, settings.normal);
    default: return std::make_unique<CHardPlayer>(seed, settings.hard);
    }
}

GameOutcome PlayMatchGame(const MatchSettings& settings, u32 game) {
    const bool aIsTeam0 = game % 2 == 0;
    std::unique_ptr<CSeatPlayer> players[4];
    for (u32 seat = 1; seat <= 4; ++seat) {
        const bool sideA = (PartnersPlan().SideOf(seat) == 0) == aIsTeam0;
        // Seats stay below 8, so each game and seat gives a different number: game 3, seat 2 gives
        // 26.
        const std::uint64_t seed = Mix(settings.seed ^ Mix(game * 8ULL + seat));
        players[seat - 1] = MakePlayer(sideA ? settings.sideA : settings.sideB, seed, settings);
    }
    CSeatPlayer* const seats[4] = {players[0].get(), players[1].get(), players[2].get(), players[3].get()};
    // Both games of a pair halve to the same number, so games 6 and 7 are dealt from seed + 3.
    return PlayWholeGame(seats, Mix(settings.seed + game / 2), settings.maxHands);
}

MatchResult PlayMatch(const MatchSettings& settings, const std::function<void(u32)>& progress) {
    const u32 games = settings.games + settings.games % 2;
    // Sized before any thread starts; each game writes only its own element, so the writes need no
    // lock.
    std::vector<GameOutcome> outcomes(games);
    std::atomic<u32> next{0};
    std::mutex reportLock;
    u32 finished = 0;
    auto work = [&] {
        for (u32 game = next++; game < games; game = next++) {
            outcomes[game] = PlayMatchGame(settings, game);
            // Held through the callback as well, so the counts are heard in rising order.
            std::lock_guard<std::mutex> lock(reportLock);
            ++finished;
            if (progress) progress(finished);
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too: four jobs start three threads.
    for (u32 j = 1; j < std::max<u32>(settings.jobs, 1); ++j) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();

    MatchResult result;
    for (u32 game = 0; game < games; ++game) Add(result, outcomes[game], game % 2 == 0);
    return result;
}

void WilsonInterval(u32 successes, u32 trials, double* low, double* high) {
    // Without trials the proportion could be anything, so the interval is the whole range.
    if (trials == 0) {
        *low = 0;
        *high = 1;
        return;
    }
    // The normal quantile for a two-sided 95% interval; 50 successes in 100 give about 0.404 to
    // 0.596.
    constexpr double z = 1.959964;
    const double n = trials;
    const double p = successes / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    *low = centre - half;
    *high = centre + half;
}
