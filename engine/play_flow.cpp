// SPDX-License-Identifier: GPL-3.0-or-later
// The tricks: the high bidder leads the first, the winner of each the next; after the fifth the
// hand is scored and the next one starts, unless the game is over.
#include "engine/game_engine.h"

namespace {
constexpr u32 kTricksPerHand = 5;
}  // namespace

void CGameEngine::StartPlay(EventList& events) {
    m_phase = EnginePhase::Playing;
    m_nTurn = m_nHighBidder;
    m_nTurnSlot = 1;
    m_bOffered = false;
    events.push_back({EventKind::PlayStarted, m_nTurn});
}

void CGameEngine::OfferPlay() {
    m_game.ComputeLegalPlays(m_nTurn);
    m_bOffered = true;
    m_nSuggestedSlot = 0;
    // Only a follower with a choice gets a suggestion, so a leader's cards are not counted.
    if (m_game.m_nCardsInTrick == 0) return;
    u32 playable = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) playable += IsPlayable(m_nTurn, slot) ? 1 : 0;
    if (playable > 1) m_nSuggestedSlot = m_game.SuggestFollowSlot(m_nTurn);
}

void CGameEngine::PlayCard(u32 seat, u32 slot, EventList& events) {
    const u32 card = m_game.m_nHand[seat - 1][slot - 1];
    m_game.PlayCard(seat, slot, card);
    m_record.RecordPlay(seat, card);
    m_game.RemoveCard(seat, slot);
    events.push_back({EventKind::CardPlayed, seat, slot, card});
    m_bOffered = false;
    m_nSuggestedSlot = 0;
    if (m_game.m_nCardsInTrick != m_settings.plan.seats) m_nTurn = NextSeat(seat);
}

void CGameEngine::EndTrick(EventList& events) {
    const u32 winner = m_game.EndTrick();  // the model scores the hand at its fifth trick
    m_nTurn = winner;
    bool topTrump = false;
    const u32 tricks = m_game.GetTeamTricks(winner, topTrump);
    Event won{EventKind::TrickWon, winner, 0, NO_CARD, static_cast<i32>(tricks)};
    won.topTrump = topTrump;
    events.push_back(won);
    m_game.m_nLedCard = NO_CARD;
    if (m_game.m_nTricksPlayed == kTricksPerHand) m_phase = EnginePhase::HandOver;
}

void CGameEngine::ScoreHand(EventList& events) {
    HandScore row;
    for (u32 side = 0; side < m_settings.plan.sides && side < m_game.GetTeamCount(); ++side) {
        row.points[side] = m_game.GetHandPoints(side);
        row.score[side] = m_game.GetScore(side);
        row.thirties[side] = m_game.GetThirties(side);
        row.sets[side] = m_game.GetSets(side);
    }
    m_scores.push_back(row);
    events.push_back({EventKind::HandScored, 0, 0, NO_CARD, static_cast<i32>(m_scores.size())});
    if (!m_game.m_bGameOver) {
        m_phase = EnginePhase::HandScored;
        return;
    }
    m_phase = EnginePhase::GameOver;
    events.push_back({EventKind::GameOver, 0, 0, NO_CARD, m_game.m_nWinningTeam});
}
