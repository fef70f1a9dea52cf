// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a hand on a stacked deck: where the deal puts each card, who bids when, what the
// kitty does for the bidder, which seats the draw visits, and the trace lines on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stacked_deal.h"
#include "test_support.h"

namespace {

const std::string kHands[4] = {"5s Js Ah As Tc", "2h 3h 4h 6h 7h", "2d 3d 4d 6d 7d", "Kc Qc Jc Ac 2c"};
const std::string kKitty = "8d 9d Td";

std::vector<Event> EventsOf(CGameEngine& engine, const Action& action) {
    const ApplyResult result = ApplyOrFail(engine, action);
    return std::vector<Event>(result.events.begin(), result.events.end());
}

// Seat 4 bids 20, the others pass, and seat 4 names clubs.
void DealAndNameClubsForSeat4(CGameEngine& engine) {
    RunGameSteps(engine);
    ApplyOrFail(engine, BidAction(4, 20));
    for (u32 seat : {3u, 2u, 1u}) ApplyOrFail(engine, BidAction(seat, 0));
    ApplyOrFail(engine, TrumpsAction(4, 0));
}

TEST(HandFlow, TheDealGoesThreeEachTheKittyThenTwoEachAndSortsEachHandAtItsFifthCard) {
    CGameEngine engine(StackedSettings(kHands, kKitty));
    std::vector<std::string> places;
    while (engine.Phase() == EnginePhase::Dealing) {
        for (const Event& event : EventsOf(engine, GameStep(ActionKind::DealCard))) {
            if (event.kind == EventKind::CardDealt)
                places.push_back(std::to_string(event.seat) + "." + std::to_string(event.slot));
            if (event.kind == EventKind::HandSorted) places.push_back("sort " + std::to_string(event.seat));
            if (event.kind == EventKind::DealtOut) places.push_back("bids from " + std::to_string(event.seat));
        }
    }
    const std::vector<std::string> expected = {"4.1", "4.2", "4.3",    "3.1",    "3.2", "3.3",    "2.1",
                                               "2.2", "2.3", "1.1",    "1.2",    "1.3", "0.1",    "0.2",
                                               "0.3", "4.4", "4.5",    "sort 4", "3.4", "3.5",    "sort 3",
                                               "2.4", "2.5", "sort 2", "1.4",    "1.5", "sort 1", "bids from 4"};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(HandText(engine.Game(), 2), "7h 6h 4h 3h 2h");
    EXPECT_EQ(engine.Cards().CardsOut(), 23u);
    EXPECT_EQ(engine.KittyCardsShown(), 3u);
}

TEST(HandFlow, EachDealtCardIsTracedAfterTheModelsOwnLine) {
    CGameEngine engine(StackedSettings(kHands, kKitty));
    TraceRecorder trace;
    ApplyOrFail(engine, GameStep(ActionKind::DealCard));
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"Player 4 has 1 Clubs\n", "Dealing player 4 card 1 Kc"}));
}

TEST(HandFlow, WhenEverybodyPassesTheDealerIsBaggedAtFifteenUnasked) {
    CGameEngine engine(StackedSettings(kHands, kKitty));
    RunGameSteps(engine);
    for (u32 seat : {4u, 3u, 2u}) ApplyOrFail(engine, BidAction(seat, 0));
    EXPECT_EQ(engine.Next().kind, ActionKind::BagDealer);
    const std::vector<Event> events = EventsOf(engine, GameStep(ActionKind::BagDealer));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::DealerBagged);
    EXPECT_EQ(events[1].kind, EventKind::BiddingOver);
    EXPECT_EQ(events[1].seat, 1u);
    EXPECT_EQ(events[1].value, 15);
    EXPECT_EQ(engine.Game().m_nBidCount, 0u);
    EXPECT_EQ(engine.Record().bid[0], kNotAsked);
    EXPECT_EQ(engine.Next().kind, ActionKind::NameTrumps);
    EXPECT_EQ(engine.Next().seat, 1u);
}

// The bidder keeps three of its cards and all three kitty cards: two fill the empty slots, the
// third has no room and is dropped, and the bidder draws nothing.
TEST(HandFlow, AKittyCardWithNoRoomIsDroppedAndTheDrawCountsOnlyTheCardsTaken) {
    CGameEngine engine(StackedSettings(kHands, kKitty, "8c 9c Kd Qd Jd"));
    DealAndNameClubsForSeat4(engine);
    RunGameSteps(engine);
    std::vector<EventKind> kinds;
    for (const Event& event : EventsOf(engine, KeepCards(engine, 4, "Kc Qc Jc", kKitty))) kinds.push_back(event.kind);
    EXPECT_EQ(kinds,
              (std::vector<EventKind>{EventKind::CardDiscarded, EventKind::CardDiscarded, EventKind::KittyCardTaken,
                                      EventKind::KittyCardTaken, EventKind::KittyCardNoRoom, EventKind::KittySettled,
                                      EventKind::SeatDiscarded}));
    EXPECT_EQ(engine.Game().m_nDrawCount[3], 0u);
    EXPECT_EQ(engine.Record().drawCount[3], 0u);
    EXPECT_EQ(engine.KittyCardsShown(), 0u);
    EXPECT_TRUE(Holds(engine.Record().discarded[3], Card("Td")));
}

// Seats 4 and 2 stand pat, seat 3 draws two and the dealer one: the draw goes to seat 3 first,
// costs one step a card, and play starts with the bidder once the dealer has drawn.
TEST(HandFlow, TheDrawVisitsOnlyTheSeatsThatDrawAndEndsWithTheDealer) {
    CGameEngine engine(StackedSettings(kHands, kKitty, "8c 9c Kd"));
    DealAndNameClubsForSeat4(engine);
    const char* keeps[4] = {"5s Js Ah As", "2h 3h 4h 6h 7h", "2d 3d 4d", "Kc Qc Jc Ac 2c"};
    for (u32 seat : {4u, 3u, 2u, 1u}) {
        RunGameSteps(engine);
        ApplyOrFail(engine, KeepCards(engine, seat, keeps[seat - 1]));
    }
    ASSERT_EQ(engine.Phase(), EnginePhase::Drawing);
    std::vector<std::string> draws;
    while (engine.Phase() == EnginePhase::Drawing) {
        for (const Event& event : EventsOf(engine, GameStep(ActionKind::DrawCard))) {
            if (event.kind == EventKind::CardDealt)
                draws.push_back(std::to_string(event.seat) + " " + CardText(event.card));
            if (event.kind == EventKind::PlayStarted) draws.push_back("lead " + std::to_string(event.seat));
        }
    }
    EXPECT_EQ(draws, (std::vector<std::string>{"3 8c", "3 9c", "1 Kd", "lead 4"}));
    for (u32 seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(HandText(engine.Game(), seat).find("--"), std::string::npos) << seat;
}

}  // namespace
