// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's rules, apart from its window: which game types fit a number of players, which
// one is kept when the number changes, and in which order Pick Names asks the seats.
#include <vector>
#include "model/cards.h"  // u32

constexpr u32 kMinPlayers = 2;
constexpr u32 kMaxPlayers = 6;
constexpr u32 kStartPlayers = 4;   // the launcher's choices when nothing else was kept
constexpr u32 kStartGameType = 2;  // Teams of 2

// How many of the game types, taken from the start of the list, fit: 1 (Cutthroat only),
// 2 (and Teams of 2, for 4 or 6 players) or 3 (and Teams of 3, for 6 players).
u32 OfferedGameTypes(u32 players);

// The game type after the number of players changes: the previous one while it is offered,
// otherwise Cutthroat (1).
u32 KeptGameType(u32 previous, u32 players);

// One name prompt: the seat it names and what the prompt is told about that seat.
struct NamePrompt {
    u32 seat;
    bool you;
    bool partner;
    u32 number;
    bool bySeat;  // the caption names the seat: by the flags and number alone it repeats an earlier one
};

// The prompts of Pick Names in order, the user's side first: in team games the user's side
// sits at seats 1, 3, 5 and the others take the remaining seats in order, so every seat up to
// the number of players is asked exactly once. Seats 5 and 6 of a partnership game with six
// players would be asked as opponents again, so their prompts say which seat they are for.
std::vector<NamePrompt> NamePromptOrder(u32 players, u32 gameType);
