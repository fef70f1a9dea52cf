#include "launcher_rules.h"

std::uint32_t OfferedGameTypes(std::uint32_t players) {
    if (players == 6) return 3;
    if (players == 4) return 2;
    return 1;
}

std::uint32_t KeptGameType(std::uint32_t previous, std::uint32_t players) {
    if (previous >= 1 && previous <= OfferedGameTypes(players)) return previous;
    return 1;
}

std::vector<NamePrompt> NamePromptOrder(std::uint32_t players, std::uint32_t gameType) {
    if (players > kMaxPlayers) players = kMaxPlayers;
    std::vector<NamePrompt> prompts;
    if (gameType <= 1) {
        for (std::uint32_t i = 0; i < players; ++i) prompts.push_back({i + 1, i == 0, false, i + 1, false});
        return prompts;
    }
    bool ownSide[kMaxPlayers + 1] = {};
    for (std::uint32_t i = 0; i < gameType && 2 * i + 1 <= players; ++i) {
        const std::uint32_t seat = 2 * i + 1;
        ownSide[seat] = true;
        prompts.push_back({seat, i == 0, true, i, false});
    }
    std::uint32_t i = static_cast<std::uint32_t>(prompts.size());
    for (std::uint32_t seat = 1; seat <= players; ++seat) {
        if (ownSide[seat]) continue;
        const std::uint32_t number = (i % gameType) + 1;
        // Opponent numbers run per side; a number that comes round again is another seat.
        prompts.push_back({seat, false, false, number, i >= 2 * gameType});
        ++i;
    }
    return prompts;
}
