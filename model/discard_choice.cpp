/*
 * Chooses what a seat keeps when it discards: its trumps, or its best off-suit card when it has
 * none, flagged in m_bKeep. For the bidder it also flags the kitty's trumps in m_bKittyKeep and
 * then steers the total towards five cards. The choice depends on m_nTrumpSuit, so trumps must be
 * named before ChooseDiscards runs. The kitty flags are rewritten only for a bidder.
 */
#include "model/partners_game.h"

#include "model/seat_bounds.h"
#include "model/slot_search.h"
#include "model/trace.h"

namespace {
constexpr u32 kMostKept = 5;
constexpr u32 kNoPositionYet = 254;
}  // namespace

u32 CGame::FindBestOffsuit(u32 seatIndex)
{
    if (seatIndex >= kSeats)
        return NO_CARD;
    const u32* hand = m_nHand[seatIndex];
    u32 best = NO_CARD;
    u32 bestPosition = kNoPositionYet;
    for (u32 i = 0; i < kHandSlots; ++i) {
        const u32 card = hand[i];
        if (!IsCard(card))
            continue;
        Trace(TRACE_FORMAT("FindBestOffsuit: Evaluating card {}\n"), CardText(card));
        if (card == ACE_OF_HEARTS)
            continue;  // always a trump, and outside the off-suit order
        const u32 position = GetCardOrder(card, false);
        Trace(TRACE_FORMAT("New card value {}, prior best {}\n"), position, bestPosition);
        // Position 0 is the top of each suit's row, so positions compare across suits. The strict
        // test keeps the earlier slot on a tie: the kings of clubs and spades are both at 0.
        if (!IsTrump(card, m_nTrumpSuit) && position < bestPosition) {
            Trace(TRACE_FORMAT("FindBestOffsuit: this is now best card\n"));
            bestPosition = position;
            best = i;
        }
    }
    return best;
}

u32 CGame::FindBestKittyOffsuit()
{
    return FindRankedSlot(m_nKitty, kKittySlots, false, RankWanted::Highest,
                          [&](u32, u32 card) { return !IsTrump(card, m_nTrumpSuit); });
}

u32 CGame::FindLowestTrump(u32 seatIndex)
{
    if (seatIndex >= kSeats)
        return NO_CARD;
    return FindRankedSlot(m_nHand[seatIndex], kHandSlots, true, RankWanted::Lowest,
                          [&](u32, u32 card) { return IsTrump(card, m_nTrumpSuit); });
}

void CPartnersGame::ChooseDiscards(u32 seat, bool isBidder)
{
    if (!IsSeat(seat))
        return;
    const u32 s = seat - 1;
    const u32* hand = m_nHand[s];
    bool* keep = m_bKeep[s];

    u32 kept = 0;
    for (u32 i = 0; i < kHandSlots; ++i) {
        keep[i] = IsTrump(hand[i], m_nTrumpSuit);
        kept += keep[i] ? 1 : 0;
    }
    // The off-suit card marked here is not added to kept, which counts trumps. A bidder then
    // reaches at most three with the kitty, so neither adjustment below applies.
    if (kept == 0) {
        const u32 best = FindBestOffsuit(s);
        if (best != NO_CARD)
            keep[best] = true;
    }
    if (!isBidder)
        return;

    for (u32 k = 0; k < kKittySlots; ++k) {
        m_bKittyKeep[k] = IsTrump(m_nKitty[k], m_nTrumpSuit);
        kept += m_bKittyKeep[k] ? 1 : 0;
    }
    if (kept > kMostKept) {
        // Release the hand's lowest trumps; the kitty's trumps always come in.
        for (; kept > kMostKept; --kept) {
            // Only slots still marked compete, so clearing the mark makes the next pass find the
            // next lowest. Five trumps in the hand and two in the kitty give 7, and two are
            // released.
            const u32 lowest = FindRankedSlot(hand, kHandSlots, true, RankWanted::Lowest,
                                              [&](u32 i, u32) { return keep[i]; });
            if (lowest == NO_CARD)
                break;
            keep[lowest] = false;
        }
    } else if (kept == kMostKept - 1) {
        // Four trumps: a king makes the fifth card, from the hand first, else from the kitty.
        const u32 best = FindBestOffsuit(s);
        // A king is first in each off-suit row, so the finder returns one whenever the hand holds
        // an off-suit king.
        if (best != NO_CARD && RankOf(hand[best]) == kRankKing) {
            keep[best] = true;
        } else {
            const u32 kittyBest = FindBestKittyOffsuit();
            if (kittyBest != NO_CARD && RankOf(m_nKitty[kittyBest]) == kRankKing)
                m_bKittyKeep[kittyBest] = true;
        }
    }
}
