#include "model/partners_game.h"

#include "model/seat_bounds.h"

namespace {
// Team 0 is entries 0 and 1, team 1 entries 2 and 3.
constexpr u32 kTeamSeats[4] = {1, 3, 2, 4};
constexpr u32 kPlayers = 4;
constexpr u32 kTeams = 2;
}  // namespace

CPartnersGame::CPartnersGame(bool doubleShoots)
    : m_nSeatOrder{1, 4, 3, 2},
      m_nTeamBestCard{NO_CARD, NO_CARD},
      m_nScore{0, 0},
      m_nHandPoints{0, 0},
      m_nThirties{0, 0},
      m_nSets{0, 0},
      m_bDoubleShoots(doubleShoots)
{
}

void CPartnersGame::OnResetHand()
{
    // The best-card points go by this hand's tricks alone.
    m_nTeamBestCard[0] = NO_CARD;
    m_nTeamBestCard[1] = NO_CARD;
}

u32 CPartnersGame::NextSeat(u32 seat)
{
    for (u32 i = 0; i < kPlayers; ++i) {
        if (m_nSeatOrder[i] == seat)
            return m_nSeatOrder[(i + 1) % kPlayers];
    }
    return m_nSeatOrder[0];  // a seat outside the game: play goes on from the first seat
}

bool CPartnersGame::IsTrickComplete()
{
    return m_nCardsInTrick == kPlayers;
}

u32 CPartnersGame::EndTrick()
{
    ++m_nTricksPlayed;
    u32 winner = m_nLeader;
    u32 best = TrickCardOf(*this, winner);
    u32 seat = NextSeat(m_nLeader);
    for (u32 visited = 0; visited < kPlayers - 1 && seat != m_nLeader; ++visited) {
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
    if (Beats(best, m_nBestCard, m_nTrumpSuit)) {
        m_nBestCard = best;
        m_nTeamBestCard[team] = best;
        m_nTeamBestCard[1 - team] = NO_CARD;
    }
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
    return kPlayers;
}

u32 CPartnersGame::GetTeamCount()
{
    return kTeams;
}

u32 CPartnersGame::GetPartner(u32 seat, u32& second)
{
    second = 0;
    switch (seat) {
    case 1: return 3;
    case 3: return 1;
    case 2: return 4;
    case 4: return 2;
    default: return 0;
    }
}

i32 CPartnersGame::GetHandPoints(u32 team)
{
    return team < kTeams ? m_nHandPoints[team] : 0;
}

i32 CPartnersGame::GetScore(u32 team)
{
    return team < kTeams ? m_nScore[team] : 0;
}

u32 CPartnersGame::GetTeamSeat(u32 team, u32 member)
{
    return kTeamSeats[(team == 0 ? 0 : 2) + (member == 0 ? 0 : 1)];
}

u32 CPartnersGame::GetThirties(u32 team)
{
    return team < kTeams ? m_nThirties[team] : 0;
}

u32 CPartnersGame::GetSets(u32 team)
{
    return team < kTeams ? m_nSets[team] : 0;
}

u32 CPartnersGame::GetTeam(u32 seat)
{
    return seat == 1 || seat == 3 ? 0 : 1;
}
