/*
 * Plays out the tricks of a game whose turn order and sides come from m_plan. EndTrick finds the
 * winning seat, credits its side and records which side took the hand's best card; after the fifth
 * trick it calls ScoreHand, which reads those records. Seats count from 1 and sides from 0, and
 * the score getters answer 0 for a side outside the plan.
 */
#include "model/partners_game.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "model/seat_bounds.h"

CPartnersGame::CPartnersGame(bool doubleShoots, const SeatPlan& plan)
    : m_plan(plan),
      m_nDealer(0),
      m_nScore{},
      m_nHandPoints{},
      m_nThirties{},
      m_nSets{},
      m_bDoubleShoots(doubleShoots)
{
    std::fill(std::begin(m_nTeamBestCard), std::end(m_nTeamBestCard), NO_CARD);
}

void CPartnersGame::OnResetHand()
{
    // The best-card points go by this hand's tricks alone.
    std::fill(std::begin(m_nTeamBestCard), std::end(m_nTeamBestCard), NO_CARD);
}

u32 CPartnersGame::NextSeat(u32 seat)
{
    return m_plan.NextSeat(seat);  // a seat outside the game: play goes on from the first seat
}

bool CPartnersGame::IsTrickComplete()
{
    return m_nCardsInTrick == m_plan.seats;
}

u32 CPartnersGame::EndTrick()
{
    ++m_nTricksPlayed;
    u32 winner = m_nLeader;
    u32 best = TrickCardOf(*this, winner);
    u32 seat = NextSeat(m_nLeader);
    // With four seats this visits the three after the leader. The count also ends the walk when
    // the leader is not in the plan, as NextSeat would then never come back to it.
    for (u32 visited = 0; visited + 1 < m_plan.seats && seat != m_nLeader; ++visited) {
        const u32 card = TrickCardOf(*this, seat);
        if (Beats(card, best, m_nTrumpSuit)) {
            winner = seat;
            best = card;
        }
        seat = NextSeat(seat);
    }
    const u32 team = GetTeam(winner);
    ++m_nTricksWon[team];
    m_nCardsInTrick = 0;
    // The other sides' entries are cleared before the winner's is set, so at most one side matches
    // m_nBestCard when ScoreHand gives the best-card points.
    if (Beats(best, m_nBestCard, m_nTrumpSuit)) {
        m_nBestCard = best;
        std::fill(std::begin(m_nTeamBestCard), std::end(m_nTeamBestCard), NO_CARD);
        m_nTeamBestCard[team] = best;
    }
    // Scoring comes after the updates above, or the fifth trick would not count.
    if (m_nTricksPlayed == 5)
        ScoreHand();
    return winner;
}

u32 CPartnersGame::GetTeamTricks(u32 seat, bool& topTrump)
{
    const u32 team = GetTeam(seat);
    const u32 best = m_nTeamBestCard[team];
    topTrump = IsCard(best) && RankOf(best) == kRankFive && SuitOf(best) == m_nTrumpSuit;
    return m_nTricksWon[team];
}

u32 CPartnersGame::GetPlayerCount()
{
    return m_plan.seats;
}

u32 CPartnersGame::GetTeamCount()
{
    return m_plan.sides;
}

// The seat's first partner, and in `second` its second (Teams of 3); 0 where there is none.
u32 CPartnersGame::GetPartner(u32 seat, u32& second)
{
    second = 0;
    if (!m_plan.HasSeat(seat))
        return 0;
    // Seats start at 1, so 0 can mark an empty place. In six seats and two sides, seat 3 gets 1 as
    // its first partner and 5 as its second.
    u32 first = 0;
    for (u32 other : m_plan.SeatsOfSide(GetTeam(seat))) {
        if (other == seat)
            continue;
        (first == 0 ? first : second) = other;
    }
    return first;
}

i32 CPartnersGame::GetHandPoints(u32 team)
{
    return team < m_plan.sides ? m_nHandPoints[team] : 0;
}

i32 CPartnersGame::GetScore(u32 team)
{
    return team < m_plan.sides ? m_nScore[team] : 0;
}

// The side's member-th seat in seat order; its last for a member beyond, the last side's for a
// side beyond.
u32 CPartnersGame::GetTeamSeat(u32 team, u32 member)
{
    const std::vector<u32> seats = m_plan.SeatsOfSide(std::min(team, m_plan.sides - 1));
    return seats.empty() ? 0 : seats[std::min<std::size_t>(member, seats.size() - 1)];
}

u32 CPartnersGame::GetThirties(u32 team)
{
    return team < m_plan.sides ? m_nThirties[team] : 0;
}

u32 CPartnersGame::GetSets(u32 team)
{
    return team < m_plan.sides ? m_nSets[team] : 0;
}
