/*
 * Works out game types and name prompts from the numbers passed in, keeping no state between
 * calls.
 */
#include "launcher_rules.h"

u32 OfferedGameTypes(u32 players) {
    if (players == 6) return 3;
    if (players == 4) return 2;
    return 1;
}

u32 KeptGameType(u32 previous, u32 players) {
    if (previous >= 1 && previous <= OfferedGameTypes(players)) return previous;
    return 1;
}

std::vector<NamePrompt> NamePromptOrder(u32 players, u32 gameType) {
    // Keeps the seat numbers within ownSide below.
    if (players > kMaxPlayers) players = kMaxPlayers;
    std::vector<NamePrompt> prompts;
    if (gameType <= 1) {
        for (u32 i = 0; i < players; ++i) prompts.push_back({i + 1, i == 0, false, i + 1, false});
        return prompts;
    }
    bool ownSide[kMaxPlayers + 1] = {};
    for (u32 i = 0; i < gameType && 2 * i + 1 <= players; ++i) {
        const u32 seat = 2 * i + 1;
        ownSide[seat] = true;
        prompts.push_back({seat, i == 0, true, i, false});
    }
    // Counting goes on from the prompts already made. With 6 players and game type 2, seats 2, 4,
    // 5 and 6 meet i = 2, 3, 4 and 5 and get numbers 1, 2, 1 and 2; the last two set bySeat.
    u32 i = static_cast<u32>(prompts.size());
    for (u32 seat = 1; seat <= players; ++seat) {
        if (ownSide[seat]) continue;
        const u32 number = (i % gameType) + 1;
        // Opponent numbers run per side; a number that comes round again is another seat.
        prompts.push_back({seat, false, false, number, i >= 2 * gameType});
        ++i;
    }
    return prompts;
}
