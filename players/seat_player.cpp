/*
 * Accepts a bid of a valid amount that beats the high bid, or a dealer's 30 against 30.
 */
#include "players/seat_player.h"

bool IsAllowedBid(const SeatView& view, i32 bid) {
    if (bid != 15 && bid != 20 && bid != 25 && bid != 30) return false;
    const bool dealerHolds = view.seat == view.dealer && bid == 30 && view.highBid == 30;
    return bid > view.highBid || dealerHolds;
}
