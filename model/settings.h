// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide settings written by the launcher (and the command line) and read by the table;
// nothing is saved.
#include <cstdint>
#include <string>

extern std::uint32_t g_nPlayers;        // 2..6 once the launcher has run
extern std::uint32_t g_nGameType;       // 1 Cutthroat, 2 Teams of 2, 3 Teams of 3
extern std::uint32_t g_nSides;          // g_nPlayers / g_nGameType
extern std::string g_strPlayerName[6];  // per seat 1..6 (index seat - 1); empty = unnamed
extern std::string g_strSideName[6];    // per side; one per possible side
extern bool g_bShowAllCards;
extern bool g_bDoubleShoots;
extern bool g_bComputerSeat[4];  // per seat 1..4 (index seat - 1): the computer plays it
// The table's pause between its own steps (a card dealt or drawn, the next seat's turn); the
// command line's --pace sets it.
constexpr std::uint32_t kDefaultStepPeriodMs = 500;
extern std::uint32_t g_nStepPeriodMs;

extern const char* const g_strGameTypeName[3];
extern const char* const g_strDefaultName[18];

// The seat's name as every window shows it: the player name isolated from the text around it
// (IsolatedName), or "Player %d" when it has none. Seats outside 1..6 give "Player %d".
std::string DisplayName(std::uint32_t seat);
// Puts every setting back to its start-of-program value (for tests and a fresh launcher run).
void ResetSettings();
