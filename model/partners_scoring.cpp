#include <algorithm>

#include "model/partners_game.h"

namespace {
constexpr i32 kPointsPerTrick = 5;
constexpr i32 kBestCardPoints = 5;
constexpr i32 kSweep = 30;
constexpr i32 kGamePoints = 120;
}  // namespace

void CPartnersGame::ScoreHand()
{
    const u32 sides = m_plan.sides;
    i32 points[kMaxSides] = {};
    for (u32 team = 0; team < sides; ++team) {
        points[team] = kPointsPerTrick * static_cast<i32>(m_nTricksWon[team]);
        // Nobody holds the hand's best card when no trick was won by a trump.
        if (m_nBestCard != NO_CARD && m_nTeamBestCard[team] == m_nBestCard)
            points[team] += kBestCardPoints;
    }

    const u32 bidderTeam = GetTeam(m_nWinningBidder);
    if (points[bidderTeam] < m_nWinningBid)
        points[bidderTeam] = -m_nWinningBid;

    for (u32 team = 0; team < sides; ++team) {
        m_nScore[team] += points[team];
        m_nHandPoints[team] = points[team];
        if (points[team] == kSweep)
            ++m_nThirties[team];
        if (points[team] < 0)
            m_nSets[team] += m_bDoubleShoots ? std::max<u32>(m_nBidCount, 1) : 1;
    }

    const i32 winner = WinningSide(bidderTeam);
    if (winner >= 0) {
        m_bGameOver = true;
        m_nWinningTeam = winner;
    }
    ++m_nHandsPlayed;
}

// The bidding side wins when it has reached the mark; otherwise the side with the most points of
// those that have, and on equal points the one whose first seat comes first in play order after
// the dealer. With two sides: whichever reached it, the bidders when both did.
i32 CPartnersGame::WinningSide(u32 bidderSide) const
{
    if (m_nScore[bidderSide] >= kGamePoints)
        return static_cast<i32>(bidderSide);
    i32 winner = -1;
    u32 seat = m_plan.NextSeat(m_nDealer);
    for (u32 visited = 0; visited < m_plan.seats; ++visited, seat = m_plan.NextSeat(seat)) {
        const u32 side = GetTeam(seat);
        if (m_nScore[side] < kGamePoints)
            continue;
        if (winner < 0 || m_nScore[side] > m_nScore[winner])
            winner = static_cast<i32>(side);
    }
    return winner;
}
