// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state of one table window: hands, kitty, counts, flags, trick, trumps, bid, game end.
// Members are public because the table's phases read and write them directly.
#include "cards.h"

class CGame {
public:
    CGame();
    virtual ~CGame();

    u32 m_nHand[6][5];
    u32 m_nSuitCount[6][4];
    bool m_bLegal[6][5];
    bool m_bKeep[6][5];
    bool m_bKittyKeep[3];
    u32 m_nKitty[3];
    bool m_bPlayed[6][5];
    u32 m_nDrawCount[6];
    u32 m_nTricksWon[6];
    bool m_bAceOfHeartsPending[6];
    u32 m_nTricksPlayed;
    u32 m_nCardsInTrick;
    u32 m_nTrickCard[6];
    u32 m_nLeader;
    u32 m_nBestCard;
    i32 m_nWinningBid;
    u32 m_nWinningBidder;
    u32 m_nLedCard;
    u32 m_nTrumpSuit;
    u32 m_nHandsPlayed;
    bool m_bGameOver;
    i32 m_nWinningTeam;
    u32 m_nBidCount;

    // The rules of the kind of game.
    virtual u32 NextSeat(u32 seat) = 0;
    virtual bool IsTrickComplete() = 0;
    virtual u32 EndTrick() = 0;
    virtual void ScoreHand() = 0;
    virtual u32 GetTeamTricks(u32 seat, bool& topTrump) = 0;
    virtual u32 GetPlayerCount() = 0;
    virtual u32 GetTeamCount() = 0;
    virtual u32 GetPartner(u32 seat, u32& second) = 0;
    virtual i32 GetHandPoints(u32 team) = 0;
    virtual i32 GetScore(u32 team) = 0;
    virtual void ChooseDiscards(u32 seat, bool isBidder) = 0;
    virtual u32 GetTeamSeat(u32 team, u32 member) = 0;
    virtual u32 GetThirties(u32 team) = 0;
    virtual u32 GetSets(u32 team) = 0;

    void ClearHands();
    void ClearPlayedFlags();
    void ResetHand();
    void SetTrump(u32 suit);
    void PlaceCard(u32 seat, u32 slot, u32 card);  // seat 0 = kitty (slots 1..3)
    void RemoveCard(u32 seat, u32 slot);
    u32 PlayCard(u32 seat, u32 slot, u32 card);
    bool IsKept(u32 seat, u32 slot);  // seat 0 = kitty
    bool IsLegalPlay(u32 seat, u32 slot);

    static bool Beats(u32 card, u32 best, u32 trumpSuit);
    void ComputeLegalPlays(u32 seat);
    void SortHand(u32 seat, bool trumpsKnown);

    // Finders: seat index (seat - 1) in, slot index 0..4 (kitty 0..2) or NO_CARD out.
    u32 FindBestOffsuit(u32 seatIndex);
    u32 FindBestKittyOffsuit();
    u32 FindLowestTrump(u32 seatIndex);
    u32 FindLowestOffsuit(u32 seatIndex);
    u32 FindLowestInSuit(u32 seatIndex, u32 suit);
    u32 GetWinningCard(u32 seat);
    bool CanBeatTrick(u32 seat);
    // The slot (1..5) to pre-select for a follower that cannot win the trick: its lowest suitable
    // card; 0 when it can win, or when its lowest trump is special and trumps are led.
    u32 SuggestFollowSlot(u32 seat);

protected:
    // Called at the end of ResetHand, so a kind of game can clear its own per-hand state.
    virtual void OnResetHand() {}

private:
    void ClearHandState();  // what ResetHand clears in this class, also the state of a new game
};
