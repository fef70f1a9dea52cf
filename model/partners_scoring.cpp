#include "model/partners_game.h"

#include <algorithm>

namespace {
constexpr i32 kPointsPerTrick = 5;
constexpr i32 kBestCardPoints = 5;
constexpr i32 kSweep = 30;
constexpr i32 kGamePoints = 120;
}  // namespace

void CPartnersGame::ScoreHand()
{
    i32 points[2];
    for (u32 team = 0; team < 2; ++team) {
        points[team] = kPointsPerTrick * static_cast<i32>(m_nTricksWon[team]);
        // Nobody holds the hand's best card when no trick was won by a trump.
        if (m_nBestCard != NO_CARD && m_nTeamBestCard[team] == m_nBestCard)
            points[team] += kBestCardPoints;
    }

    const u32 bidderTeam = GetTeam(m_nWinningBidder);
    if (points[bidderTeam] < m_nWinningBid)
        points[bidderTeam] = -m_nWinningBid;

    for (u32 team = 0; team < 2; ++team) {
        m_nScore[team] += points[team];
        m_nHandPoints[team] = points[team];
        if (points[team] == kSweep)
            ++m_nThirties[team];
        if (points[team] < 0)
            m_nSets[team] += m_bDoubleShoots ? std::max<u32>(m_nBidCount, 1) : 1;
    }

    // When both sides reach the mark in the same hand, the bidding side wins.
    for (u32 team = 0; team < 2; ++team) {
        const bool reached = m_nScore[team] >= kGamePoints;
        const bool otherShort = m_nScore[1 - team] < kGamePoints;
        if (reached && (otherShort || bidderTeam == team)) {
            m_bGameOver = true;
            m_nWinningTeam = static_cast<i32>(team);
            break;
        }
    }
    ++m_nHandsPlayed;
}
