/*
 * Holds the cards and counters of the hand in play and keeps them in step. PlaceCard and
 * RemoveCard update m_nSuitCount along with m_nHand, counting the ace of hearts under the trump
 * suit. While no trumps are named, the ace is only marked in m_bAceOfHeartsPending, and SetTrump
 * turns the mark into a count. Callers number seats and slots from 1, and the methods subtract one
 * to index the arrays.
 */
#include "model/game.h"

#include "model/seat_bounds.h"
#include "model/trace.h"

CGame::CGame()
{
    m_nWinningTeam = -1;
    m_nHandsPlayed = 0;
    m_bGameOver = false;
    for (u32 k = 0; k < kKittySlots; ++k) {
        m_nKitty[k] = NO_CARD;
        m_bKittyKeep[k] = false;
    }
    m_nLeader = 0;
    m_nWinningBid = 0;
    m_nWinningBidder = 0;
    m_nBidCount = 0;
    // A new game starts as every hand does: empty hands, no trick, no trumps.
    ClearHands();
    // ResetHand would also call the virtual OnResetHand, which during construction cannot reach a
    // derived class's version.
    ClearHandState();
}

CGame::~CGame() = default;

// Zeroes the suit counts together with the slots they describe. ResetHand empties the slots too,
// but leaves these counts and m_nDrawCount alone.
void CGame::ClearHands()
{
    for (u32 s = 0; s < kSeats; ++s) {
        m_nDrawCount[s] = 0;
        for (u32 slot = 0; slot < kHandSlots; ++slot)
            m_nHand[s][slot] = NO_CARD;
        for (u32 suit = 0; suit < 4; ++suit)
            m_nSuitCount[s][suit] = 0;
        m_bAceOfHeartsPending[s] = false;
    }
}

void CGame::ClearPlayedFlags()
{
    for (u32 s = 0; s < kSeats; ++s) {
        for (u32 slot = 0; slot < kHandSlots; ++slot)
            m_bPlayed[s][slot] = false;
    }
}

void CGame::ResetHand()
{
    ClearHandState();
    OnResetHand();
}

void CGame::ClearHandState()
{
    m_nTricksPlayed = 0;
    m_nCardsInTrick = 0;
    m_nLedCard = NO_CARD;
    m_nBestCard = NO_CARD;
    for (u32 s = 0; s < kSeats; ++s) {
        m_nTricksWon[s] = 0;
        m_nTrickCard[s] = 0;
        for (u32 slot = 0; slot < kHandSlots; ++slot) {
            m_bLegal[s][slot] = false;
            m_bKeep[s][slot] = false;
            m_nHand[s][slot] = NO_CARD;
        }
    }
    SetTrump(NO_TRUMP);  // clears the pending marks without counting them
    ClearPlayedFlags();
}

void CGame::SetTrump(u32 suit)
{
    m_nTrumpSuit = IsSuit(suit) ? suit : NO_TRUMP;
    for (u32 s = 0; s < kSeats; ++s) {
        if (!m_bAceOfHeartsPending[s])
            continue;
        // Dropping the mark first means a second call cannot count the same ace again. With two
        // spades counted and the ace pending, naming spades makes the count 3.
        m_bAceOfHeartsPending[s] = false;
        if (m_nTrumpSuit == NO_TRUMP)
            continue;
        const u32 count = ++m_nSuitCount[s][m_nTrumpSuit];
        Trace(TRACE_FORMAT("Player {} has {} {} (trumps)\n"), s + 1, count, SuitName(m_nTrumpSuit));
    }
}

void CGame::PlaceCard(u32 seat, u32 slot, u32 card)
{
    if (seat == 0) {
        if (IsKittySlot(slot))
            m_nKitty[slot - 1] = card;
        return;
    }
    if (!IsSeat(seat) || !IsHandSlot(slot))
        return;
    const u32 s = seat - 1;
    // Only the incoming card is counted, so a card already in the slot has to go through
    // RemoveCard first or its count remains.
    m_nHand[s][slot - 1] = card;
    if (card == ACE_OF_HEARTS) {
        // Until trumps are named the ace belongs to no suit; SetTrump counts it.
        if (!IsSuit(m_nTrumpSuit)) {
            m_bAceOfHeartsPending[s] = true;
            return;
        }
        const u32 count = ++m_nSuitCount[s][m_nTrumpSuit];
        Trace(TRACE_FORMAT("Player {} has {} {} (is trump)\n"), seat, count,
              SuitName(m_nTrumpSuit));
    } else if (IsCard(card)) {
        const u32 count = ++m_nSuitCount[s][SuitOf(card)];
        Trace(TRACE_FORMAT("Player {} has {} {}\n"), seat, count, SuitName(SuitOf(card)));
    }
}

void CGame::RemoveCard(u32 seat, u32 slot)
{
    if (!IsSeat(seat) || !IsHandSlot(slot))
        return;
    const u32 s = seat - 1;
    const u32 card = m_nHand[s][slot - 1];
    if (card == ACE_OF_HEARTS) {
        if (!IsSuit(m_nTrumpSuit)) {
            // Taken out before trumps were named: it was only pending, never counted.
            m_bAceOfHeartsPending[s] = false;
        } else {
            u32& count = m_nSuitCount[s][m_nTrumpSuit];
            // The counts are unsigned, so taking one from zero would wrap to a huge number.
            if (count > 0)
                --count;
            Trace(TRACE_FORMAT("Player {} now has {} {} (is trump)\n"), seat, count,
                  SuitName(m_nTrumpSuit));
        }
    } else if (IsCard(card)) {
        u32& count = m_nSuitCount[s][SuitOf(card)];
        if (count > 0)
            --count;
        Trace(TRACE_FORMAT("Player {} has {} {}\n"), seat, count, SuitName(SuitOf(card)));
    }
    // NO_CARD is neither the ace nor a real card, so this empties the slot without touching any
    // count.
    PlaceCard(seat, slot, NO_CARD);
}

u32 CGame::PlayCard(u32 seat, u32 slot, u32 card)
{
    if (!IsSeat(seat) || !IsHandSlot(slot))
        return m_nCardsInTrick;
    m_nTrickCard[seat - 1] = card;
    m_bPlayed[seat - 1][slot - 1] = true;
    // The first card of a trick fixes the led card and the leader that the follow rules start
    // from. The card stays in its hand slot and in the suit count; only the played flag records
    // that it is gone.
    if (m_nCardsInTrick == 0) {
        m_nLedCard = card;
        m_nLeader = seat;
    }
    return ++m_nCardsInTrick;
}

bool CGame::IsKept(u32 seat, u32 slot)
{
    if (seat == 0)
        return IsKittySlot(slot) && m_bKittyKeep[slot - 1];
    return IsSeat(seat) && IsHandSlot(slot) && m_bKeep[seat - 1][slot - 1];
}

bool CGame::IsLegalPlay(u32 seat, u32 slot)
{
    return IsSeat(seat) && IsHandSlot(slot) && m_bLegal[seat - 1][slot - 1];
}
