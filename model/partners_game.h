// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game of seats in sides, as its seat plan has them: today's four seats in two partnerships
// (seats 1 and 3 against seats 2 and 4, play order 1, 4, 3, 2) unless another plan is given.
#include "game.h"
#include "seat_plan.h"

class CPartnersGame : public CGame {
public:
    // Double Shoots: a side that is set books a set for every bid of the hand, not one.
    explicit CPartnersGame(bool doubleShoots = false, const SeatPlan& plan = PartnersPlan());

    SeatPlan m_plan;
    u32 m_nDealer;  // the dealer of the hand: the game's end breaks a tie from the seat after it
    u32 m_nTeamBestCard[kMaxSides];
    i32 m_nScore[kMaxSides];
    i32 m_nHandPoints[kMaxSides];
    u32 m_nThirties[kMaxSides];
    u32 m_nSets[kMaxSides];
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

    u32 GetTeam(u32 seat) const { return m_plan.SideOf(seat); }

protected:
    void OnResetHand() override;

private:
    // The side that wins once a side has reached the mark after a hand; -1 while none has.
    i32 WinningSide(u32 bidderSide) const;
};
