/*
 * Judges the trick as it stands for a seat and finds the low cards it could throw on it.
 * CanBeatTrick takes the best card from GetWinningCard and tries each card in the hand against it
 * with Beats, without looking at m_bLegal.
 */
#include "model/game.h"

#include "model/seat_bounds.h"
#include "model/slot_search.h"

u32 CGame::GetWinningCard(u32 seat)
{
    u32 best = TrickCardOf(*this, m_nLeader);
    // At most the three seats after the leader; the count keeps a bad argument from looping.
    u32 next = NextSeat(m_nLeader);
    for (u32 visited = 0; visited < 3 && next != seat && next != m_nLeader; ++visited) {
        const u32 card = TrickCardOf(*this, next);
        if (Beats(card, best, m_nTrumpSuit))
            best = card;
        next = NextSeat(next);
    }
    return best;
}

bool CGame::CanBeatTrick(u32 seat)
{
    if (!IsSeat(seat))
        return false;
    const u32 winning = GetWinningCard(seat);
    for (u32 card : m_nHand[seat - 1]) {
        if (IsCard(card) && Beats(card, winning, m_nTrumpSuit))
            return true;
    }
    return false;
}

u32 CGame::FindLowestOffsuit(u32 seatIndex)
{
    if (seatIndex >= kSeats)
        return NO_CARD;
    return FindRankedSlot(m_nHand[seatIndex], kHandSlots, false, RankWanted::Lowest,
                          [&](u32, u32 card) { return !IsTrump(card, m_nTrumpSuit); });
}

u32 CGame::FindLowestInSuit(u32 seatIndex, u32 suit)
{
    if (seatIndex >= kSeats)
        return NO_CARD;
    // The trump test matters for hearts: the ace of hearts is missing from the off-suit row, so
    // its position of 13 would place it behind the real hearts.
    return FindRankedSlot(
        m_nHand[seatIndex], kHandSlots, false, RankWanted::Lowest,
        [&](u32, u32 card) { return SuitOf(card) == suit && !IsTrump(card, m_nTrumpSuit); });
}
