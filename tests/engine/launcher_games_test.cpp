// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the launcher offers, played on the engine: who sits where, whole random games with
// their invariants and replays, the draw limit of the larger tables, and the game's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/card_mask.h"
#include "simulation/game_simulation.h"
#include "test_support.h"

namespace {

struct LauncherChoice : NamedCase {
    u32 players;
    u32 gameType;
    std::vector<u32> order;
    std::vector<std::vector<u32>> sides;
};

const LauncherChoice kChoices[] = {
    {{"Cutthroat2"}, 2, 1, {1, 2}, {{1}, {2}}},
    {{"Cutthroat3"}, 3, 1, {1, 3, 2}, {{1}, {2}, {3}}},
    {{"Cutthroat4"}, 4, 1, {1, 4, 3, 2}, {{1}, {2}, {3}, {4}}},
    {{"Cutthroat5"}, 5, 1, {1, 5, 4, 3, 2}, {{1}, {2}, {3}, {4}, {5}}},
    {{"Cutthroat6"}, 6, 1, {1, 6, 5, 4, 3, 2}, {{1}, {2}, {3}, {4}, {5}, {6}}},
    {{"TeamsOf2With4"}, 4, 2, {1, 4, 3, 2}, {{1, 3}, {2, 4}}},
    {{"TeamsOf2With6"}, 6, 2, {1, 6, 5, 4, 3, 2}, {{1, 4}, {2, 5}, {3, 6}}},
    {{"TeamsOf3"}, 6, 3, {1, 6, 5, 4, 3, 2}, {{1, 3, 5}, {2, 4, 6}}},
};

class LauncherGames : public testing::TestWithParam<LauncherChoice> {};

TEST_P(LauncherGames, SeatPlanSeatsThePlayersInOrderAndSides) {
    const LauncherChoice& c = GetParam();
    const SeatPlan plan = SeatPlanFor(c.players, c.gameType);
    ASSERT_EQ(plan.seats, c.players);
    for (u32 i = 0; i < plan.seats; ++i) {
        EXPECT_EQ(plan.order[i], c.order[i]);
        EXPECT_EQ(plan.NextSeat(c.order[i]), c.order[(i + 1) % plan.seats]);
    }
    ASSERT_EQ(plan.sides, c.sides.size());
    for (u32 side = 0; side < plan.sides; ++side) EXPECT_EQ(plan.SeatsOfSide(side), c.sides[side]) << side;
}

// The winner as the rule says: the bidder's side if it has reached 120, else the side with the
// most of those that have, a tie going to the side seated first after the dealer.
i32 ExpectedWinner(const CPartnersGame& game) {
    const SeatPlan& plan = game.m_plan;
    const u32 bidderSide = plan.SideOf(game.m_nWinningBidder);
    if (game.m_nScore[bidderSide] >= 120) return static_cast<i32>(bidderSide);
    i32 winner = -1;
    u32 seat = plan.NextSeat(game.m_nDealer);
    for (u32 n = 0; n < plan.seats; ++n, seat = plan.NextSeat(seat)) {
        const u32 side = plan.SideOf(seat);
        if (game.m_nScore[side] >= 120 && (winner < 0 || game.m_nScore[side] > game.m_nScore[winner]))
            winner = static_cast<i32>(side);
    }
    return winner;
}

// Watches every action of a random game: the 52 cards each in one place at most, five cards in
// every hand at the first lead, and every score the sum of its side's hand points.
class GameInvariants : public SimulationObserver {
public:
    // A seat sees its own hand, the kitty only as its bidder, and infers from the play only what
    // is true of the other hands.
    static void CheckViewsAreHonest(const CGameEngine& engine) {
        const CPartnersGame& game = engine.Game();
        for (u32 seat = 1; seat <= game.m_plan.seats; ++seat) {
            const SeatView view = ObserveSeat(engine, seat);
            EXPECT_TRUE(std::equal(std::begin(view.hand), std::end(view.hand), game.m_nHand[seat - 1]));
            if (seat != engine.HighBidder()) {
                for (u32 card : view.kitty) EXPECT_FALSE(IsCard(card)) << "seat " << seat << " sees the kitty";
            }
            for (u32 other = 1; other <= game.m_plan.seats; ++other) {
                for (u32 card : game.m_nHand[other - 1]) {
                    ASSERT_FALSE(IsCard(card) && Holds(view.cannotHold[other - 1], card)) << seat << " on " << other;
                }
            }
        }
    }

    void AfterStep(GameSimulation& simulation, const Action& action) override {
        const CGameEngine& engine = simulation.Engine();
        const CPartnersGame& game = engine.Game();
        const u32 seats = game.m_plan.seats;
        // Every card in exactly one place: a hand, the kitty on the table, the tricks, a seat's
        // discards or the stock.
        CardMask places = 0;
        u32 placed = 0;
        auto place = [&](u32 card) {
            if (!IsCard(card)) return;
            places |= CardBit(card);
            ++placed;
        };
        for (u32 seat = 1; seat <= seats; ++seat) {
            for (u32 card : game.m_nHand[seat - 1]) place(card);
            if (engine.Record().discardDone[seat - 1]) {
                for (u32 card = 0; card < 52; ++card)
                    place(Holds(engine.Record().discarded[seat - 1], card) ? card : NO_CARD);
            }
        }
        for (u32 seat = seats + 1; seat <= kMaxSeats; ++seat) {
            for (u32 card : game.m_nHand[seat - 1]) ASSERT_FALSE(IsCard(card)) << "seat " << seat << " holds a card";
        }
        for (u32 k = 0; k < engine.KittyCardsShown(); ++k) place(game.m_nKitty[k]);
        for (u32 i = 0; i < engine.Record().playedCount; ++i) place(engine.Record().played[i].card);
        for (u32 card = 0; card < 52; ++card) place(engine.Cards().IsOut(card) ? NO_CARD : card);
        ASSERT_EQ(placed, 52u) << "after action " << engine.Actions().size();
        ASSERT_EQ(places, (CardMask{1} << 52) - 1);
        if (action.kind == ActionKind::PlayCard) CheckViewsAreHonest(engine);
        if (action.kind == ActionKind::OfferPlay && engine.Record().playedCount == 0) {
            for (u32 seat = 1; seat <= seats; ++seat) {
                const u32 cards = static_cast<u32>(
                    std::count_if(std::begin(game.m_nHand[seat - 1]), std::end(game.m_nHand[seat - 1]), IsCard));
                ASSERT_EQ(cards, 5u) << "seat " << seat << " at the first lead";
            }
        }
        if (action.kind == ActionKind::ScoreHand) {
            for (u32 side = 0; side < game.m_plan.sides; ++side) {
                i32 sum = 0;
                for (const HandScore& row : engine.Scores()) sum += row.points[side];
                ASSERT_EQ(engine.Scores().back().score[side], sum);
                ASSERT_EQ(game.m_nScore[side], sum);
            }
            if (game.m_bGameOver) {
                EXPECT_EQ(game.m_nWinningTeam, ExpectedWinner(game));
            }
        }
    }
};

TEST_P(LauncherGames, RandomGamesEndByTheRuleKeepTheirInvariantsAndReplayEqual) {
    const LauncherChoice& c = GetParam();
    const SeatPlan plan = SeatPlanFor(c.players, c.gameType);
    GameInvariants invariants;
    for (u32 seed = 1; seed <= 60; ++seed) {
        GameSimulation simulation(seed, seed % 2 == 0, &invariants, plan);
        simulation.PlayGame(400);
        const CGameEngine& engine = simulation.Engine();
        ASSERT_EQ(engine.Phase(), EnginePhase::GameOver) << "seed " << seed;
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed;
        ASSERT_TRUE(Replay(engine.Settings(), engine.Actions()) == engine) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, LauncherGames, testing::ValuesIn(kChoices), CaseName());

}  // namespace
