/*
 * Answers who sits next and who shares a side in a SeatPlan, and builds the four-seat, two-side
 * plan.
 */
#include "engine/game_settings.h"

u32 SeatPlan::NextSeat(u32 seat) const {
    for (u32 i = 0; i < seats; ++i) {
        // The modulo closes the circle: in the order 1, 4, 3, 2, seat 2 at index 3 leads to index
        // 0, seat 1.
        if (order[i] == seat) return order[(i + 1) % seats];
    }
    // A seat outside the order gets the first seat, an empty plan 0.
    return seats == 0 ? 0 : order[0];
}

std::vector<u32> SeatPlan::SeatsOfSide(u32 side) const {
    std::vector<u32> members;
    for (u32 seat = 1; seat <= seats; ++seat) {
        if (sideOf[seat - 1] == side) members.push_back(seat);
    }
    return members;
}

SeatPlan PartnersPlan() {
    SeatPlan plan;
    plan.seats = 4;
    const u32 order[4] = {1, 4, 3, 2};
    for (u32 i = 0; i < 4; ++i) plan.order[i] = order[i];
    plan.sides = 2;
    const u32 sideOf[4] = {0, 1, 0, 1};
    for (u32 i = 0; i < 4; ++i) plan.sideOf[i] = sideOf[i];
    return plan;
}
