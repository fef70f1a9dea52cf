// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bids a seat may make: 15, 20, 25 or 30 above the high bid, and 30 again for the dealer.
// Passing (0) is always allowed, except to a bagged dealer, who is not asked.
#include "engine/seat_view.h"

bool IsAllowedBid(i32 highBid, bool dealer, i32 bid);
bool IsAllowedBid(const SeatView& view, i32 bid);
