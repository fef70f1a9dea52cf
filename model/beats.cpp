#include "model/game.h"

bool CGame::Beats(u32 card, u32 best, u32 trumpSuit)
{
    if (IsTrump(card, trumpSuit))
        return !IsTrump(best, trumpSuit) || GetCardOrder(card, true) < GetCardOrder(best, true);
    // A non-trump wins only by following the winning card's suit with a higher card.
    if (!IsCard(card) || !IsCard(best) || IsTrump(best, trumpSuit) || SuitOf(card) != SuitOf(best))
        return false;
    return GetCardOrder(card, false) < GetCardOrder(best, false);
}
