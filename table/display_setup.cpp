// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of the score list and the side names.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "control_ids.h"
#include "model/format.h"
#include "model/settings.h"
#include "table_dlg.h"

namespace {

constexpr int kScoreListWidth = 300;  // pixels shared by the columns

bool AllNamed(std::initializer_list<u32> seats) {
    return std::all_of(seats.begin(), seats.end(), [](u32 seat) { return !g_strPlayerName[seat - 1].empty(); });
}

std::string TeamNumber(u32 side) { return Format("Team %u ", side + 1); }

// Cutthroat: the side is a seat, named as the seat is shown. Teams: the names of the side's seats,
// each isolated as every shown name is, or its number when one of them has no name. Teams of
// three sit across the table: seats 1, 3, 5 and seats 2, 4, 6.
std::string SideName(const CGameEngine* engine, u32 side) {
    switch (g_nGameType) {
    case 1: return DisplayName(side + 1);
    case 2: {
        // A side beyond the engine's own is named after the last of them, as the model pairs seats.
        const u32 sides = engine ? engine->Settings().plan.sides : 0;
        const std::vector<u32> seats =
            sides != 0 ? engine->Settings().plan.SeatsOfSide(std::min(side, sides - 1)) : std::vector<u32>();
        if (seats.size() != 2) return TeamNumber(side);
        const u32 a = seats[0];
        const u32 b = seats[1];
        return AllNamed({a, b}) ? Format("%s & %s ", DisplayName(a).c_str(), DisplayName(b).c_str()) : TeamNumber(side);
    }
    case 3: {
        const u32 a = side + 1;
        if (side > 1 || !AllNamed({a, a + 2, a + 4})) return TeamNumber(side);
        return Format("%s & %s & %s ", DisplayName(a).c_str(), DisplayName(a + 2).c_str(), DisplayName(a + 4).c_str());
    }
    default: return g_strSideName[side];
    }
}

}  // namespace

void CTableDlg::SetUpDisplay() {
    const u32 sides = std::min(g_nSides, kMaxSides);
    const int width = sides == 0 ? 0 : kScoreListWidth / static_cast<int>(sides);
    m_lcScores.SetHeaderFont("Arial", 16, true);
    for (u32 side = 0; side < sides; ++side) {
        g_strSideName[side] = SideName(m_pEngine.get(), side);
        m_lcScores.InsertColumn(static_cast<int>(side), g_strSideName[side], width);
        // Three names rarely fit the column: the whole name is a tooltip and what a reader says.
        m_lcScores.SetColumnFullTitle(static_cast<int>(side), g_strSideName[side]);
    }
    m_lcScores.InsertItem(0, std::string());  // the tally row

    for (u32 seat = 1; seat <= kSeats; ++seat) NameSeatControls(seat);
    NameKittyBoxes();

    // What a turn shows comes and goes as one.
    for (u32 seat = 1; seat <= kSeats; ++seat) GroupControls(TurnControlIds(seat));
    GroupControls(KittyKeepIds());
    GroupControls(KittyPanelIds());
    GroupControls(PlayedCardIds());
}
