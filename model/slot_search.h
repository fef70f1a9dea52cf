// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One search shared by the finders: the slot of the highest or lowest ranked card among those a
// filter accepts, the earlier slot winning on equal positions.
#include "model/cards.h"

enum class RankWanted { Highest, Lowest };

template <typename Accept>
u32 FindRankedSlot(const u32* cards, u32 slots, bool inTrumps, RankWanted wanted, Accept accept)
{
    u32 found = NO_CARD;
    u32 foundPosition = 0;
    for (u32 i = 0; i < slots; ++i) {
        const u32 card = cards[i];
        if (!IsCard(card) || !accept(i, card))
            continue;
        const u32 position = GetCardOrder(card, inTrumps);
        const bool better =
            wanted == RankWanted::Highest ? position < foundPosition : position > foundPosition;
        if (found == NO_CARD || better) {
            found = i;
            foundPosition = position;
        }
    }
    return found;
}
