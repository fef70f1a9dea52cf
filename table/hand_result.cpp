// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a trick, the hand's result in the log and the score list, and the game's end.
#include <algorithm>

#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

constexpr u32 kTricksPerHand = 5;
constexpr i32 kOnTheGreen = 90;

// Columns beyond the model's teams have no scores to show.
u32 ScoredSides(CGame& game) { return std::min(g_nSides, game.GetTeamCount()); }

void LogSideValues(CTableDlg& table, u32 sides, i32 (CGame::*value)(u32)) {
    for (u32 side = 0; side < sides; ++side) {
        table.AddLogLine(
            Format("%s: %s", g_strSideName[side].c_str(), CTableDlg::ScoreText((table.m_pGame->*value)(side)).c_str()));
    }
}

}  // namespace

void CTableDlg::EndTrick() {
    const u32 winner = m_pGame->EndTrick();
    m_nTurn = winner;
    AddLogLine(Format("Trick won by %s", DisplayName(winner).c_str()));
    bool fiveOfTrumps = false;
    const int tricks = static_cast<int>(m_pGame->GetTeamTricks(winner, fiveOfTrumps));
    const std::string text = fiveOfTrumps ? Format("%d + H", tricks) : Format("%d", tricks);
    SetDlgItemText(TricksBoxId(winner), text);
    u32 second = 0;
    const u32 partner = m_pGame->GetPartner(winner, second);
    if (partner != 0) {
        SetDlgItemText(TricksBoxId(partner), text);
        if (second != 0) SetDlgItemText(TricksBoxId(second), text);
    }
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) ShowCard(NO_CARD, PlayedCardId(seat));
    m_pGame->m_nLedCard = NO_CARD;
    if (m_pGame->m_nTricksPlayed != kTricksPerHand) {
        NextPlayTurn();
        return;
    }
    ShowHandResult();
}

void CTableDlg::ShowHandResult() {
    const u32 sides = ScoredSides(*m_pGame);
    AddLogLine("Hand result:");
    LogSideValues(*this, sides, &CGame::GetHandPoints);
    AddLogLine("Current score:");
    LogSideValues(*this, sides, &CGame::GetScore);
    const int row = static_cast<int>(m_pGame->m_nHandsPlayed);
    m_lcScores.InsertItem(row, "");
    u32 onTheGreen = 0;
    for (u32 side = 0; side < sides; ++side) {
        const i32 score = m_pGame->GetScore(side);
        const int column = static_cast<int>(side);
        m_lcScores.SetItemText(
            row, column, Format("%s - %s", ScoreText(m_pGame->GetHandPoints(side)).c_str(), ScoreText(score).c_str()));
        m_lcScores.SetItemText(0, column, TallyText(side));
        if (!m_pGame->m_bGameOver && score >= kOnTheGreen) {
            AddLogLine(Format("%s on the green!", g_strSideName[side].c_str()));
            ++onTheGreen;
        }
    }
    // The newest hand, and at the end the game's result, must not sit below the list's edge.
    m_lcScores.EnsureVisible(row);
    if (onTheGreen > 1) AddLogLine("Bidder goes out or up!!");
    if (!m_pGame->m_bGameOver) {
        StartDeal();
        return;
    }
    ShowGameEnd();
}

void CTableDlg::ShowGameEnd() {
    const u32 teams = m_pGame->GetTeamCount();
    if (m_pGame->m_nWinningTeam < 0 || static_cast<u32>(m_pGame->m_nWinningTeam) >= teams) return;
    const u32 winner = static_cast<u32>(m_pGame->m_nWinningTeam);
    const char* winnerName = g_strSideName[winner].c_str();
    AddLogLine(g_nGameType == 1 ? Format("Winner is %s!!", winnerName) : Format("Winners are %s!!", winnerName));
    for (u32 team = 0; team < teams; ++team) {
        if (team == winner) continue;
        AddLogLine(Format("%s owe for %d sets", g_strSideName[team].c_str(), static_cast<int>(m_pGame->GetSets(team))));
    }
    const u32 thirties = m_pGame->GetThirties(winner);
    if (thirties != 0) {
        AddLogLine(Format("%s collect for %d 30s", g_strSideName[winner].c_str(), static_cast<int>(thirties)));
    }
}
