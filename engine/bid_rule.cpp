/*
 * Decides whether a numbered bid may stand over the high bid; a pass (0) yields false here.
 */
#include "engine/bid_rule.h"

bool IsAllowedBid(i32 highBid, bool dealer, i32 bid) {
    if (bid != 15 && bid != 20 && bid != 25 && bid != 30) return false;
    const bool dealerHolds = dealer && bid == 30 && highBid == 30;
    return bid > highBid || dealerHolds;
}

bool IsAllowedBid(const SeatView& view, i32 bid) { return IsAllowedBid(view.highBid, view.seat == view.dealer, bid); }
