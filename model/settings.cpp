/*
 * Holds the settings as plain globals, gives the name shown for a seat and restores the starting
 * values. DisplayName reads the stored name afresh on each call, so a changed name shows the next
 * time it is asked for.
 */
#include "model/settings.h"

#include "model/format.h"
#include "model/name_text.h"

std::uint32_t g_nPlayers = 0;
std::uint32_t g_nGameType = 0;
std::uint32_t g_nSides = 0;
std::string g_strPlayerName[6];
std::string g_strSideName[6];
bool g_bShowAllCards = false;
bool g_bDoubleShoots = false;
bool g_bComputerSeat[4] = {};
std::uint32_t g_nStepPeriodMs = kDefaultStepPeriodMs;

const char* const g_strGameTypeName[3] = {"Cutthroat", "Teams of 2", "Teams of 3"};

const char* const g_strDefaultName[18] = {
    "Bexa",  "Corvella", "Dasko", "Elbin", "Fenna", "Gisla", "Hobb",   "Ivo",  "Jory",
    "Kesta", "Lunet",    "Mirra", "Nodd",  "Orvel", "Pask",  "Quenna", "Rusk", "Sevrin",
};

std::string DisplayName(std::uint32_t seat)
{
    // The range test must come first: seat 0 would wrap the unsigned index, and seat 7 would read
    // past the array.
    if (seat >= 1 && seat <= 6 && !g_strPlayerName[seat - 1].empty())
        return IsolatedName(g_strPlayerName[seat - 1]);
    return Format("Player %d", static_cast<int>(seat));
}

// The values here must match the initialisers above; a new setting needs its line in both places.
void ResetSettings()
{
    g_nPlayers = 0;
    g_nGameType = 0;
    g_nSides = 0;
    for (std::string& name : g_strPlayerName)
        name.clear();
    for (std::string& name : g_strSideName)
        name.clear();
    g_bShowAllCards = false;
    g_bDoubleShoots = false;
    for (bool& computer : g_bComputerSeat)
        computer = false;
    g_nStepPeriodMs = kDefaultStepPeriodMs;
}
