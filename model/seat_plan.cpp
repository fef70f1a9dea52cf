/*
 * Builds seat plans and answers who plays next and who sits on a side. The rest of the model reads
 * turn order and sides from the arrays that SeatPlanFor fills.
 */
#include "model/seat_plan.h"

#include <algorithm>
#include <iterator>

u32 SeatPlan::NextSeat(u32 seat) const
{
    for (u32 i = 0; i < seats; ++i) {
        if (order[i] == seat)
            return order[(i + 1) % seats];
    }
    return seats == 0 ? 0 : order[0];
}

std::vector<u32> SeatPlan::SeatsOfSide(u32 side) const
{
    std::vector<u32> members;
    // Counting upwards gives the ascending order that CPartnersGame's partner and member lookups
    // rely on.
    for (u32 seat = 1; seat <= seats; ++seat) {
        if (sideOf[seat - 1] == side)
            members.push_back(seat);
    }
    return members;
}

bool SeatPlan::operator==(const SeatPlan& other) const
{
    return seats == other.seats && sides == other.sides &&
           std::equal(std::begin(order), std::end(order), std::begin(other.order)) &&
           std::equal(std::begin(sideOf), std::end(sideOf), std::begin(other.sideOf));
}

SeatPlan PartnersPlan()
{
    return SeatPlanFor(4, 2);
}

// Six players with gameType 2 make 6 / 2 = 3 sides, numbered 0, 1, 2, 0, 1, 2 by seat; five
// players cannot be split and get five sides. Testing gameType >= 2 first keeps the remainder from
// dividing by zero.
SeatPlan SeatPlanFor(u32 players, u32 gameType)
{
    SeatPlan plan;
    // The clamp keeps the loops below inside the kMaxSeats entries of both arrays.
    plan.seats = std::clamp<u32>(players, 2, kMaxSeats);
    // Seat 1 first, then down from the highest seat: 1, N, N-1, ..., 2.
    plan.order[0] = 1;
    for (u32 i = 1; i < plan.seats; ++i)
        plan.order[i] = plan.seats + 1 - i;
    // Partners sit evenly round the table: a side's seats are `sides` seats apart.
    const bool teams = gameType >= 2 && plan.seats % gameType == 0 && plan.seats > gameType;
    plan.sides = teams ? plan.seats / gameType : plan.seats;
    for (u32 seat = 1; seat <= plan.seats; ++seat)
        plan.sideOf[seat - 1] = (seat - 1) % plan.sides;
    return plan;
}
