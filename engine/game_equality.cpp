// SPDX-License-Identifier: GPL-3.0-or-later
// Two games are equal when every part of their state is: what a replay is checked by.
#include <algorithm>
#include <iterator>

#include "engine/game_engine.h"

namespace {

// Both arrays share the one N, so comparing arrays of different lengths does not compile.
template <typename T, std::size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N]) {
    return std::equal(std::begin(a), std::end(a), std::begin(b));
}

// Goes row by row through the overload above. Handing the rows to std::equal would compare their
// addresses, and two separate games would then always differ.
template <typename T, std::size_t N, std::size_t M>
bool SameArray(const T (&a)[N][M], const T (&b)[N][M]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!SameArray(a[i], b[i])) return false;
    }
    return true;
}

// The fields are listed by hand, so one added to the model's game has to be added here too, or a
// replay that differs in it still passes as equal. Worked-out state such as the legal and keep
// flags counts as well: a game whose turn has been offered differs from one still waiting for the
// offer.
bool SameGame(const CPartnersGame& a, const CPartnersGame& b) {
    return SameArray(a.m_nHand, b.m_nHand) && SameArray(a.m_nSuitCount, b.m_nSuitCount) &&
           SameArray(a.m_bLegal, b.m_bLegal) && SameArray(a.m_bKeep, b.m_bKeep) &&
           SameArray(a.m_bKittyKeep, b.m_bKittyKeep) && SameArray(a.m_nKitty, b.m_nKitty) &&
           SameArray(a.m_bPlayed, b.m_bPlayed) && SameArray(a.m_nDrawCount, b.m_nDrawCount) &&
           SameArray(a.m_nTricksWon, b.m_nTricksWon) && SameArray(a.m_bAceOfHeartsPending, b.m_bAceOfHeartsPending) &&
           a.m_nTricksPlayed == b.m_nTricksPlayed && a.m_nCardsInTrick == b.m_nCardsInTrick &&
           SameArray(a.m_nTrickCard, b.m_nTrickCard) && a.m_nLeader == b.m_nLeader && a.m_nBestCard == b.m_nBestCard &&
           a.m_nWinningBid == b.m_nWinningBid && a.m_nWinningBidder == b.m_nWinningBidder &&
           a.m_nLedCard == b.m_nLedCard && a.m_nTrumpSuit == b.m_nTrumpSuit && a.m_nHandsPlayed == b.m_nHandsPlayed &&
           a.m_bGameOver == b.m_bGameOver && a.m_nWinningTeam == b.m_nWinningTeam && a.m_nBidCount == b.m_nBidCount &&
           a.m_plan == b.m_plan && a.m_nDealer == b.m_nDealer && SameArray(a.m_nTeamBestCard, b.m_nTeamBestCard) &&
           SameArray(a.m_nScore, b.m_nScore) && SameArray(a.m_nHandPoints, b.m_nHandPoints) &&
           SameArray(a.m_nThirties, b.m_nThirties) && SameArray(a.m_nSets, b.m_nSets) &&
           a.m_bDoubleShoots == b.m_bDoubleShoots;
}

bool SameRecord(const HandRecord& a, const HandRecord& b) {
    // With equal counts, one bound serves both lists below. Entries past the count are not part of
    // the record and are not compared.
    if (a.playedCount != b.playedCount) return false;
    for (u32 i = 0; i < a.playedCount && i < kMostPlayed; ++i) {
        if (a.played[i].seat != b.played[i].seat || a.played[i].card != b.played[i].card) return false;
    }
    return a.dealer == b.dealer && SameArray(a.bid, b.bid) && a.biddingOver == b.biddingOver &&
           a.kittyShown == b.kittyShown && SameArray(a.discarded, b.discarded) &&
           SameArray(a.discardDone, b.discardDone) && SameArray(a.drawCount, b.drawCount);
}

bool SameScores(const std::vector<HandScore>& a, const std::vector<HandScore>& b) {
    // The form of std::equal with both ends also compares the lengths, so games with different
    // numbers of scored hands are unequal and neither list is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HandScore& x, const HandScore& y) {
        return SameArray(x.points, y.points) && SameArray(x.score, y.score) && SameArray(x.thirties, y.thirties) &&
               SameArray(x.sets, y.sets);
    });
}

}  // namespace

// The settings are not compared as such: the seat plan and the double-shoots option count through
// the model's game, while player names make no difference. The action lists must match too, so two
// games that reach the same position by different actions are unequal.
bool CGameEngine::operator==(const CGameEngine& other) const {
    return SameGame(m_game, other.m_game) && m_deck == other.m_deck && m_phase == other.m_phase &&
           m_nDealer == other.m_nDealer && m_nTurn == other.m_nTurn && m_nTurnSlot == other.m_nTurnSlot &&
           m_nHighBid == other.m_nHighBid && m_nHighBidder == other.m_nHighBidder && m_bOffered == other.m_bOffered &&
           m_nSuggestedSlot == other.m_nSuggestedSlot && m_nKittyCards == other.m_nKittyCards &&
           SameRecord(m_record, other.m_record) && SameScores(m_scores, other.m_scores) && m_actions == other.m_actions;
}
