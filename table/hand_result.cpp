// The end of a trick, the hand's result in the log and the score list, and the game's end.
#include <algorithm>

#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

constexpr std::uint32_t kTricksPerHand = 5;
constexpr std::int32_t kOnTheGreen = 90;

// Columns beyond the model's teams have no scores to show.
std::uint32_t ScoredSides(CGame& game) { return std::min(g_nSides, game.GetTeamCount()); }

void LogSideValues(CTableDlg& table, std::uint32_t sides, std::int32_t (CGame::*value)(std::uint32_t)) {
    for (std::uint32_t side = 0; side < sides; ++side) {
        table.AddLogLine(Format("%s: %s", g_strSideName[side].c_str(),
                                CTableDlg::ScoreText((table.m_pGame->*value)(side)).c_str()));
    }
}

}  // namespace

void CTableDlg::EndTrick() {
    const std::uint32_t winner = m_pGame->EndTrick();
    m_nTurn = winner;
    AddLogLine(Format("Trick won by %s", DisplayName(winner).c_str()));
    bool fiveOfTrumps = false;
    const int tricks = static_cast<int>(m_pGame->GetTeamTricks(winner, fiveOfTrumps));
    const std::string text = fiveOfTrumps ? Format("%d + H", tricks) : Format("%d", tricks);
    SetDlgItemText(TricksBoxId(winner), text);
    std::uint32_t second = 0;
    const std::uint32_t partner = m_pGame->GetPartner(winner, second);
    if (partner != 0) {
        SetDlgItemText(TricksBoxId(partner), text);
        if (second != 0) SetDlgItemText(TricksBoxId(second), text);
    }
    for (std::uint32_t seat = 1; seat <= ShownSeats(); ++seat) ShowCard(NO_CARD, PlayedCardId(seat));
    m_pGame->m_nLedCard = NO_CARD;
    if (m_pGame->m_nTricksPlayed != kTricksPerHand) {
        NextPlayTurn();
        return;
    }
    ShowHandResult();
}

void CTableDlg::ShowHandResult() {
    const std::uint32_t sides = ScoredSides(*m_pGame);
    AddLogLine("Hand result:");
    LogSideValues(*this, sides, &CGame::GetHandPoints);
    AddLogLine("Current score:");
    LogSideValues(*this, sides, &CGame::GetScore);
    const int row = static_cast<int>(m_pGame->m_nHandsPlayed);
    m_lcScores.InsertItem(row, "");
    std::uint32_t onTheGreen = 0;
    for (std::uint32_t side = 0; side < sides; ++side) {
        const std::int32_t score = m_pGame->GetScore(side);
        const int column = static_cast<int>(side);
        m_lcScores.SetItemText(row, column,
                               Format("%s - %s", ScoreText(m_pGame->GetHandPoints(side)).c_str(),
                                      ScoreText(score).c_str()));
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
    const std::uint32_t teams = m_pGame->GetTeamCount();
    if (m_pGame->m_nWinningTeam < 0 || static_cast<std::uint32_t>(m_pGame->m_nWinningTeam) >= teams) return;
    const std::uint32_t winner = static_cast<std::uint32_t>(m_pGame->m_nWinningTeam);
    const char* winnerName = g_strSideName[winner].c_str();
    AddLogLine(g_nGameType == 1 ? Format("Winner is %s!!", winnerName) : Format("Winners are %s!!", winnerName));
    for (std::uint32_t team = 0; team < teams; ++team) {
        if (team == winner) continue;
        AddLogLine(Format("%s owe for %d sets", g_strSideName[team].c_str(),
                          static_cast<int>(m_pGame->GetSets(team))));
    }
    const std::uint32_t thirties = m_pGame->GetThirties(winner);
    if (thirties != 0) {
        AddLogLine(Format("%s collect for %d 30s", g_strSideName[winner].c_str(), static_cast<int>(thirties)));
    }
}
