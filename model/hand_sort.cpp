/*
 * Orders a seat's hand in place by a numeric key, lowest first: known trumps lead, then the suits
 * in index order, each from its highest card down.
 */
#include "model/game.h"

#include <utility>

#include "model/seat_bounds.h"
#include "model/trace.h"

namespace {
constexpr i32 kSuitSpan = 14;
constexpr i32 kTrumpBase = -56;      // every trump key lies below every other key
constexpr i32 kEmptySlotKey = 1000;  // an empty slot has no card; it sorts last

i32 SortKey(u32 card, bool trumpsKnown, u32 trumpSuit)
{
    if (!IsCard(card))
        return kEmptySlotKey;
    const i32 suitBase = kSuitSpan * static_cast<i32>(SuitOf(card));
    if (!trumpsKnown)
        return static_cast<i32>(GetCardOrder(card, true)) + suitBase;
    // The ace of hearts is at position 2 in each trump row, so it fits among the trumps of any
    // suit. With spades as trumps, the five gets -56, the jack -55, the ace of hearts -54 and the
    // ace of spades -53.
    if (IsTrump(card, trumpSuit))
        return static_cast<i32>(GetCardOrder(card, true)) + kTrumpBase;
    return static_cast<i32>(GetCardOrder(card, false)) + suitBase;
}
}  // namespace

void CGame::SortHand(u32 seat, bool trumpsKnown)
{
    if (!IsSeat(seat))
        return;
    u32* hand = m_nHand[seat - 1];
    i32 key[kHandSlots];
    for (u32 i = 0; i < kHandSlots; ++i)
        key[i] = SortKey(hand[i], trumpsKnown, m_nTrumpSuit);
    for (u32 i = 0; i < kHandSlots; ++i) {
        for (u32 j = i + 1; j < kHandSlots; ++j) {
            Trace(TRACE_FORMAT("Player {} card# {} card {} value {} comp # {} card {} val {}\n"),
                  seat, i, hand[i], key[i], j, hand[j], key[j]);
            if (key[j] < key[i]) {
                Trace(TRACE_FORMAT("swapping\n"));
                std::swap(hand[i], hand[j]);
                // Keys are worked out once, before the loops, so each must move with its card.
                std::swap(key[i], key[j]);
            }
        }
    }
}
