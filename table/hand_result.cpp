// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a trick, the hand's result in the log and the score list, and the game's end.
#include <algorithm>

#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

constexpr i32 kOnTheGreen = 90;

// Columns beyond the engine's sides have no scores to show.
u32 ScoredSides(const CGameEngine& engine) { return std::min(g_nSides, engine.Settings().plan.sides); }

// `values` holds one entry per side, indexed from 0, so `sides` must not exceed the sides the
// engine scores. ScoreText puts a negative value in parentheses: -15 is logged as "(15)".
void LogSideValues(CTableDlg& table, u32 sides, const i32* values) {
    for (u32 side = 0; side < sides; ++side) {
        table.AddLogLine(Format("%s: %s", g_strSideName[side].c_str(), CTableDlg::ScoreText(values[side]).c_str()));
    }
}

}  // namespace

// Seats count from 1 while the plan's `sideOf` counts from 0, hence the `winner - 1` below. The
// played cards are cleared last, for every shown seat, so the next trick starts on an empty
// centre.
void CTableDlg::ShowTrickWon(const Event& event) {
    const u32 winner = event.seat;
    AddLogLine(Format("Trick won by %s", DisplayName(winner).c_str()));
    // A value of 25 reads "25 + H" when the event carries `topTrump`, and plain "25" otherwise.
    const std::string text = event.topTrump ? Format("%d + H", event.value) : Format("%d", event.value);
    const SeatPlan& plan = Engine().Settings().plan;
    // The winner's box first, then its partners'.
    SetDlgItemText(TricksBoxId(winner), text);
    for (u32 seat : plan.SeatsOfSide(plan.sideOf[winner - 1])) {
        if (seat != winner) SetDlgItemText(TricksBoxId(seat), text);
    }
    for (u32 seat = 1; seat <= ShownSeats(); ++seat) ShowCard(NO_CARD, PlayedCardId(seat));
}

// ApplyAndShow shows events only after the engine has applied the whole action, so the scores and
// the game-over flag read here are already those after the hand.
void CTableDlg::ShowHandResult() {
    const u32 sides = ScoredSides(Engine());
    const HandScore& hand = Engine().Scores().back();
    const bool gameOver = Engine().Game().m_bGameOver;
    AddLogLine("Hand result:");
    LogSideValues(*this, sides, hand.points);
    AddLogLine("Current score:");
    LogSideValues(*this, sides, hand.score);
    // SetUpDisplay filled row 0, so the count must already include this hand: the first goes to
    // row 1.
    const int row = static_cast<int>(Engine().Game().m_nHandsPlayed);  // row 0 is the tally
    m_lcScores.InsertItem(row, "");
    u32 onTheGreen = 0;
    for (u32 side = 0; side < sides; ++side) {
        const int column = static_cast<int>(side);
        m_lcScores.SetItemText(
            row, column, Format("%s - %s", ScoreText(hand.points[side]).c_str(), ScoreText(hand.score[side]).c_str()));
        // The tally is rewritten whole from the game's totals, not appended to: two thirties and
        // one set give "TTS".
        m_lcScores.SetItemText(0, column, TallyText(side));
        // A score of exactly 90 counts, 85 does not, and a finished game announces nobody.
        if (!gameOver && hand.score[side] >= kOnTheGreen) {
            AddLogLine(Format("%s on the green!", g_strSideName[side].c_str()));
            ++onTheGreen;
        }
    }
    // The newest hand, and at the end the game's result, must not sit below the list's edge.
    m_lcScores.EnsureVisible(row);
    if (onTheGreen > 1) AddLogLine("Bidder goes out or up!!");
}

void CTableDlg::ShowGameEnd() {
    const CPartnersGame& game = Engine().Game();
    const u32 teams = Engine().Settings().plan.sides;
    // Without a valid winner nothing is logged; the negative test comes before the cast, and both
    // guard the indexing below.
    if (game.m_nWinningTeam < 0 || static_cast<u32>(game.m_nWinningTeam) >= teams) return;
    const u32 winner = static_cast<u32>(game.m_nWinningTeam);
    const HandScore& hand = Engine().Scores().back();
    const char* winnerName = g_strSideName[winner].c_str();
    AddLogLine(g_nGameType == 1 ? Format("Winner is %s!!", winnerName) : Format("Winners are %s!!", winnerName));
    for (u32 team = 0; team < teams; ++team) {
        if (team == winner) continue;
        // A losing side with no sets still gets its line, with 0.
        AddLogLine(Format("%s owe for %d sets", g_strSideName[team].c_str(), static_cast<int>(hand.sets[team])));
    }
    const u32 thirties = hand.thirties[winner];
    if (thirties != 0) {
        AddLogLine(Format("%s collect for %d 30s", g_strSideName[winner].c_str(), static_cast<int>(thirties)));
    }
}
