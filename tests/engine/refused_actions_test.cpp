// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of action that is not legal where the game stands is refused with a reason, and
// the game is exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "simulation/game_simulation.h"
#include "stacked_deal.h"
#include "test_support.h"

namespace {

// Seat 1 deals; seat 2 holds only hearts, seat 3 only diamonds, seat 4 only clubs.
const std::string kSuitedHands[4] = {"5s Js Ah As Tc", "2h 3h 4h 6h 7h", "2d 3d 4d 6d 7d", "Kc Qc Jc Ac 2c"};

CGameEngine DealtOut() {
    CGameEngine engine(StackedSettings(kSuitedHands, "8d 9d Td"));
    RunGameSteps(engine);
    return engine;
}

// The game after the actions, applied in order.
CGameEngine After(CGameEngine engine, std::initializer_list<Action> actions) {
    for (const Action& action : actions) ApplyOrFail(engine, action);
    return engine;
}

// Seat 4 bids 20 and the others pass.
CGameEngine BiddingOver() {
    return After(DealtOut(), {BidAction(4, 20), BidAction(3, 0), BidAction(2, 0), BidAction(1, 0)});
}

// Seat 4 names clubs.
CGameEngine TrumpsNamed() { return After(BiddingOver(), {TrumpsAction(4, 0)}); }

// Everybody keeps the whole hand: nobody draws, and seat 4 is to lead.
CGameEngine PlayStarted() {
    CGameEngine engine = TrumpsNamed();
    for (u32 seat : {4u, 3u, 2u, 1u}) {
        RunGameSteps(engine);
        ApplyOrFail(engine, KeepCards(engine, seat, HandText(engine.Game(), seat)));
    }
    return engine;
}

// The game's own steps run on to the next seat's turn, which is then offered.
CGameEngine Offered(CGameEngine engine) {
    RunGameSteps(engine);
    return engine;
}

CGameEngine PlayOffered() { return Offered(PlayStarted()); }

CGameEngine FinishedGame() {
    GameSimulation simulation(3, false);
    simulation.PlayGame(400);
    return simulation.Engine();
}

struct RefusedCase : NamedCase {
    std::function<CGameEngine()> position;
    Action action;
};

class RefusedActions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedActions, AreRefusedWithAReasonAndChangeNothing) {
    const RefusedCase& c = GetParam();
    CGameEngine engine = c.position();
    const CGameEngine before = engine;
    const ApplyResult result = engine.Apply(c.action);
    EXPECT_FALSE(result.Applied());
    EXPECT_NE(result.refusal, "");
    EXPECT_TRUE(result.events.empty());
    EXPECT_TRUE(engine == before);
}

const bool kAll[5] = {true, true, true, true, true};
const bool kNone[3] = {false, false, false};

CGameEngine Fresh() { return CGameEngine(StackedSettings(kSuitedHands, "8d 9d Td")); }

CGameEngine AfterOneBid() { return After(DealtOut(), {BidAction(4, 20)}); }

CGameEngine HighBidOf25ToTheDealer() { return After(DealtOut(), {BidAction(4, 25), BidAction(3, 0), BidAction(2, 0)}); }

CGameEngine AllPassedToTheDealer() { return After(DealtOut(), {BidAction(4, 0), BidAction(3, 0), BidAction(2, 0)}); }

CGameEngine DiscardOffered() { return Offered(TrumpsNamed()); }

CGameEngine TrickFull() {
    CGameEngine engine = PlayOffered();
    for (auto [seat, card] : {std::pair<u32, const char*>{4, "Kc"}, {3, "2d"}, {2, "2h"}})
        PlayNamed(engine, seat, card);
    u32 slot = 1;
    while (engine.Game().m_nHand[0][slot - 1] != Card("Tc")) ++slot;
    ApplyOrFail(engine, PlayAction(1, slot));
    return engine;
}

u32 SlotOf(const CGameEngine& engine, u32 seat, const char* card) {
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (engine.Game().m_nHand[seat - 1][slot - 1] == Card(card)) return slot;
    }
    return 0;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, RefusedActions,
    testing::Values(RefusedCase{"ABidWhileDealing", Fresh, BidAction(4, 15)},
                    RefusedCase{"ADrawWhileDealing", Fresh, GameStep(ActionKind::DrawCard)},
                    RefusedCase{"ADealOnceDealtOut", DealtOut, GameStep(ActionKind::DealCard)},
                    RefusedCase{"ABidOutOfTurn", DealtOut, BidAction(3, 15)},
                    RefusedCase{"ABidThatIsNoBid", DealtOut, BidAction(4, 17)},
                    RefusedCase{"ABidAboveThirty", DealtOut, BidAction(4, 35)},
                    RefusedCase{"ABidNotAboveTheHighBid", AfterOneBid, BidAction(3, 20)},
                    RefusedCase{"TheDealerHoldingBelowThirty", HighBidOf25ToTheDealer, BidAction(1, 25)},
                    RefusedCase{"ABidOfTheBaggedDealer", AllPassedToTheDealer, BidAction(1, 15)},
                    RefusedCase{"BaggingADealerSomebodyBidTo", HighBidOf25ToTheDealer, GameStep(ActionKind::BagDealer)},
                    RefusedCase{"TrumpsThatAreNoSuit", BiddingOver, TrumpsAction(4, NO_TRUMP)},
                    RefusedCase{"TrumpsByAnotherSeat", BiddingOver, TrumpsAction(3, 0)},
                    RefusedCase{"KeepsBeforeTheTurnIsOffered", TrumpsNamed, KeepsAction(4, kAll, kNone)},
                    RefusedCase{"KeepsOutOfTurn", DiscardOffered, KeepsAction(3, kAll, kNone)},
                    RefusedCase{"APlayWhileDiscarding", DiscardOffered, PlayAction(4, 1)},
                    RefusedCase{"APlayBeforeTheTurnIsOffered", PlayStarted, PlayAction(4, 1)},
                    RefusedCase{"APlayOutOfTurn", PlayOffered, PlayAction(3, 1)},
                    RefusedCase{"ASlotOutsideTheHand", PlayOffered, PlayAction(4, 6)},
                    RefusedCase{"SlotZero", PlayOffered, PlayAction(4, 0)},
                    RefusedCase{"AnotherCardOnAFullTrick", TrickFull, PlayAction(4, 1)},
                    RefusedCase{"EndingATrickNotFull", PlayOffered, GameStep(ActionKind::EndTrick)},
                    RefusedCase{"ScoringBeforeTheFifthTrick", TrickFull, GameStep(ActionKind::ScoreHand)},
                    RefusedCase{"ANewHandMidHand", PlayOffered, GameStep(ActionKind::StartHand)},
                    RefusedCase{"ANewHandOnceTheGameIsOver", FinishedGame, GameStep(ActionKind::StartHand)},
                    RefusedCase{"ABidOnceTheGameIsOver", FinishedGame, BidAction(4, 15)}),
    CaseName());

// The cases above name slots that are wrong in any deal; these name the slot of a card in the
// dealt hand.
TEST(RefusedPlays, ACardThatDoesNotFollowAndASlotPlayedFromAreRefused) {
    CGameEngine engine = PlayOffered();
    const u32 king = SlotOf(engine, 4, "Kc");
    PlayNamed(engine, 4, "Kc");
    PlayNamed(engine, 3, "2d");
    PlayNamed(engine, 2, "2h");
    // Clubs are trumps and led: seat 1 must play its ten of clubs or its ace of hearts.
    CGameEngine before = engine;
    for (u32 slot : {SlotOf(engine, 1, "5s"), SlotOf(engine, 1, "As")}) {
        const ApplyResult result = engine.Apply(PlayAction(1, slot));
        EXPECT_FALSE(result.Applied()) << "slot " << slot;
        EXPECT_TRUE(engine == before);
    }
    PlayNamed(engine, 1, "Tc");
    before = engine;
    EXPECT_FALSE(engine.Apply(PlayAction(4, king)).Applied());  // the slot played from is empty now
    EXPECT_TRUE(engine == before);
}

}  // namespace
