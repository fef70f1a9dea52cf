// SPDX-License-Identifier: GPL-3.0-or-later
// With five or six seats the stock can run short: a seat may discard only as many cards as are
// left to draw after the earlier seats' discards, and a discard of more is refused unchanged.
#include <gtest/gtest.h>

#include "stacked_deal.h"

namespace {

CGameEngine BaggedDealerGame(u32 players) {
    GameSettings settings;
    settings.players = players;
    settings.gameType = 1;
    settings.plan = SeatPlanFor(players, 1);
    settings.deck.seed = 7;
    CGameEngine engine(settings);
    RunGameSteps(engine);
    while (engine.Next().kind == ActionKind::Bid) ApplyOrFail(engine, BidAction(engine.Next().seat, 0));
    RunGameSteps(engine);  // the dealer, seat 1, is bagged
    ApplyOrFail(engine, TrumpsAction(1, 0));
    return engine;
}

// The seat on turn discards `discards` hand cards from the first slot on and takes `kitty` kitty
// cards.
Action Discarding(const CGameEngine& engine, u32 discards, u32 kitty = 0) {
    bool keep[kHandSlots];
    bool kittyKeep[kKittySlots];
    for (u32 slot = 0; slot < kHandSlots; ++slot) keep[slot] = slot >= discards;
    for (u32 slot = 0; slot < kKittySlots; ++slot) kittyKeep[slot] = slot < kitty;
    return KeepsAction(engine.Next().seat, keep, kittyKeep);
}

void RefusedUnchanged(CGameEngine& engine, const Action& action) {
    const CGameEngine before = engine;
    EXPECT_FALSE(engine.Apply(action).Applied());
    EXPECT_TRUE(engine == before);
}

void DiscardInTurn(CGameEngine& engine, u32 discards, u32 kitty = 0) {
    RunGameSteps(engine);
    ApplyOrFail(engine, Discarding(engine, discards, kitty));
}

TEST(DrawLimit, FiveSeatsTheDealerBidderMayDrawOnlyTheLastFour) {
    CGameEngine engine = BaggedDealerGame(5);
    RunGameSteps(engine);
    EXPECT_EQ(engine.CardsLeftToDraw(), 24u);  // 25 dealt to the seats, 3 to the kitty
    for (int seat = 0; seat < 4; ++seat) DiscardInTurn(engine, 5);
    RunGameSteps(engine);
    ASSERT_EQ(engine.Next().seat, 1u);
    EXPECT_EQ(engine.CardsLeftToDraw(), 4u);
    RefusedUnchanged(engine, Discarding(engine, 5));
    ApplyOrFail(engine, Discarding(engine, 5, 1));  // four to draw, one kitty card taken
    RunGameSteps(engine);
    EXPECT_EQ(engine.Phase(), EnginePhase::Playing);
    EXPECT_EQ(engine.Cards().CardsOut(), 52u);
}

// A seat that does not look at the stock (a computer) is held to what the rules allow: its
// discard keeps cards from slot 1 on until the draw fits, and a card it may not play is
// replaced by the first it may.
TEST(DrawLimit, AnAnswerTheRulesRefuseIsHeldToTheNearestAllowedOne) {
    CGameEngine engine = BaggedDealerGame(5);
    for (int seat = 0; seat < 4; ++seat) DiscardInTurn(engine, 5);
    RunGameSteps(engine);
    ASSERT_EQ(engine.CardsLeftToDraw(), 4u);
    const Action held = engine.WithinDraw(Discarding(engine, 5));
    EXPECT_TRUE(held.keep[0]);
    EXPECT_FALSE(held.keep[1]);
    EXPECT_EQ(engine.DrawsAsked(held), 4u);
    ApplyOrFail(engine, held);
    RunGameSteps(engine);
    ASSERT_EQ(engine.Phase(), EnginePhase::Playing);
    ASSERT_TRUE(engine.TurnOffered());
    const u32 seat = engine.Turn();
    u32 first = 0;
    for (u32 slot = kHandSlots; slot >= 1; --slot)
        if (engine.IsPlayable(seat, slot)) first = slot;
    ASSERT_NE(first, 0u);
    for (const u32 refused : {0u, kHandSlots + 1}) EXPECT_EQ(engine.PlayableSlot(refused), first) << refused;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (engine.IsPlayable(seat, slot)) {
            EXPECT_EQ(engine.PlayableSlot(slot), slot) << slot;
        }
    }
}

TEST(DrawLimit, SixSeatsTheStockOf19RunsOutBeforeTheLastSeats) {
    CGameEngine engine = BaggedDealerGame(6);
    RunGameSteps(engine);
    EXPECT_EQ(engine.CardsLeftToDraw(), 19u);  // 33 dealt
    for (int seat = 0; seat < 3; ++seat) DiscardInTurn(engine, 5);
    RunGameSteps(engine);
    ASSERT_EQ(engine.Next().seat, 3u);
    RefusedUnchanged(engine, Discarding(engine, 5));
    ApplyOrFail(engine, Discarding(engine, 4));
    RunGameSteps(engine);
    EXPECT_EQ(engine.CardsLeftToDraw(), 0u);
    RefusedUnchanged(engine, Discarding(engine, 1));
    ApplyOrFail(engine, Discarding(engine, 0));
    DiscardInTurn(engine, 0, 0);  // the bidder stands pat
    RunGameSteps(engine);
    ASSERT_EQ(engine.Phase(), EnginePhase::Playing);
    EXPECT_EQ(engine.Cards().CardsOut(), 52u);
    for (u32 seat = 1; seat <= 6; ++seat) {
        for (u32 slot = 0; slot < kHandSlots; ++slot) EXPECT_TRUE(IsCard(engine.Game().m_nHand[seat - 1][slot]));
    }
}

}  // namespace
