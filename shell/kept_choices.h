// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's choices as the user's configuration keeps them between runs. Each value is
// checked as it is read: a missing, damaged or out-of-range one gives that choice's start value,
// so no file can put the launcher in a state it could not show. The pace is not a launcher
// choice and is not kept.
#include <string>

#include "launcher_rules.h"
#include "model/seat_bounds.h"

struct LauncherChoices {
    u32 players = kStartPlayers;
    u32 gameType = kStartGameType;
    bool showAllCards = false;
    bool doubleShoots = false;
    std::string names[kSeats];              // per seat 1..6 (index seat - 1); empty = unnamed
    bool computerSeat[kPlayingSeats] = {};  // per seat 1..4

    bool operator==(const LauncherChoices& other) const;
};

LauncherChoices ReadKeptChoices();  // the start values when nothing was kept
void KeepChoices(const LauncherChoices& choices);

// The choices the program-wide settings hold now.
LauncherChoices CurrentChoices();
