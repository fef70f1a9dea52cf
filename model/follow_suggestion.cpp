#include "model/game.h"

#include "model/seat_bounds.h"

namespace {
// A finder's slot index as a slot 1..5; 0 when it found none.
u32 SlotOf(u32 index)
{
    return index < kHandSlots ? index + 1 : 0;
}
}  // namespace

u32 CGame::SuggestFollowSlot(u32 seat)
{
    if (!IsSeat(seat) || CanBeatTrick(seat))
        return 0;
    const u32 index = seat - 1;
    const bool holdsTrump = SuitCountOf(*this, seat, m_nTrumpSuit) > 0;
    if (IsTrump(m_nLedCard, m_nTrumpSuit)) {
        if (!holdsTrump)
            return SlotOf(FindLowestOffsuit(index));
        // A special lowest trump is worth keeping: the choice is left to the player.
        const u32 slot = SlotOf(FindLowestTrump(index));
        return slot != 0 && IsSpecialCard(m_nHand[index][slot - 1]) ? 0 : slot;
    }
    u32 k = FindLowestOffsuit(index);
    if (holdsTrump && k == NO_CARD)  // nothing but trumps
        return SlotOf(FindLowestTrump(index));
    k = FindLowestInSuit(index, SuitOf(m_nLedCard));
    if (k == NO_CARD)
        k = FindLowestOffsuit(index);
    return SlotOf(k);
}
