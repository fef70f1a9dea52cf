// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four players in two partnerships: seats 1 and 3 against seats 2 and 4, play order 1, 4, 3, 2.
#include "game.h"

class CPartnersGame : public CGame {
public:
    // Double Shoots: a side that is set books a set for every bid of the hand, not one.
    explicit CPartnersGame(bool doubleShoots = false);

    u32 m_nSeatOrder[4];
    u32 m_nTeamBestCard[2];
    i32 m_nScore[2];
    i32 m_nHandPoints[2];
    u32 m_nThirties[2];
    u32 m_nSets[2];
    bool m_bDoubleShoots;  // given by the game's settings

    u32 NextSeat(u32 seat) override;
    bool IsTrickComplete() override;
    u32 EndTrick() override;
    void ScoreHand() override;
    u32 GetTeamTricks(u32 seat, bool& topTrump) override;
    u32 GetPlayerCount() override;
    u32 GetTeamCount() override;
    u32 GetPartner(u32 seat, u32& second) override;
    i32 GetHandPoints(u32 team) override;
    i32 GetScore(u32 team) override;
    void ChooseDiscards(u32 seat, bool isBidder) override;
    u32 GetTeamSeat(u32 team, u32 member) override;
    u32 GetThirties(u32 team) override;
    u32 GetSets(u32 team) override;

    static u32 GetTeam(u32 seat);

protected:
    void OnResetHand() override;
};
