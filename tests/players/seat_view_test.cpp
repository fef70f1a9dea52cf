#include <gtest/gtest.h>

#include <algorithm>

#include "engine/seat_view.h"
#include "players/strong_player.h"
#include "stacked_deal.h"
#include "test_support.h"

namespace {
// A hand on the engine: seat 1 deals, seat 4 bids 20 and names spades, everybody keeps the whole
// hand; the cards are given per seat, the kitty last.
struct StackedHand {
    CGameEngine engine;

    StackedHand(const char* seat1, const char* seat2, const char* seat3, const char* seat4, const char* kitty)
        : engine(StackedSettings({seat1, seat2, seat3, seat4}, kitty)) {
        RunGameSteps(engine);
        ApplyOrFail(engine, BidAction(4, 20));
    }

    SeatView View(u32 seat) const { return ObserveSeat(engine, seat); }

    void FinishBidding() {
        for (u32 seat : {3u, 2u, 1u}) ApplyOrFail(engine, BidAction(seat, 0));
    }

    // From the bidding on to the first lead.
    void StartPlay() {
        FinishBidding();
        ApplyOrFail(engine, TrumpsAction(4, 3));
        for (u32 seat : {4u, 3u, 2u, 1u}) {
            RunGameSteps(engine);
            ApplyOrFail(engine, KeepCards(engine, seat, HandText(engine.Game(), seat)));
        }
    }

    void Play(u32 seat, const char* name) {
        if (engine.Phase() == EnginePhase::Bidding) StartPlay();
        PlayNamed(engine, seat, name);
    }
};

StrongSettings QuickSettings() {
    StrongSettings settings;
    settings.playDeals = 6;
    settings.keepDeals = 3;
    settings.trumpDeals = 3;
    return settings;
}

// The same seat 2 in two hands whose other cards differ: seats 1, 3 and 4 and the kitty swap
// cards that seat 2 cannot see.
StackedHand FirstHand() { return {"Kh 9c Qs 3d 7c", "Ks 4h 8d Td 2c", "3h 6d Jd Ac 8c", "2s Js 8h 5s 4c", "Qd 6h 9s"}; }
StackedHand SecondHand() {
    return {"8c 9c Qd 3d 6h", "Ks 4h 8d Td 2c", "3h 4c Jd Ac Kh", "2s Js 7c 5s Qs", "6d 8h 9s"};
}

// Everything a view holds, field by field.
void ExpectSameView(const SeatView& a, const SeatView& b) {
    EXPECT_TRUE(std::equal(a.hand, a.hand + 5, b.hand));
    EXPECT_TRUE(std::equal(a.kitty, a.kitty + 3, b.kitty));
    EXPECT_TRUE(std::equal(a.bid, a.bid + 4, b.bid));
    EXPECT_TRUE(std::equal(a.cannotHold, a.cannotHold + 4, b.cannotHold));
    EXPECT_TRUE(std::equal(a.drawCount, a.drawCount + 4, b.drawCount));
    EXPECT_EQ(a.playedCount, b.playedCount);
    for (u32 i = 0; i < a.playedCount; ++i) {
        EXPECT_EQ(a.played[i].seat, b.played[i].seat);
        EXPECT_EQ(a.played[i].card, b.played[i].card);
    }
    EXPECT_EQ(a.highBid, b.highBid);
    EXPECT_EQ(a.highBidder, b.highBidder);
    EXPECT_EQ(a.trumpSuit, b.trumpSuit);
    EXPECT_EQ(a.ownDiscards, b.ownDiscards);
}

TEST(SeatView, HandsThatDifferOnlyInUnseenCardsGiveTheSameDecisions) {
    StackedHand first = FirstHand();
    StackedHand second = SecondHand();
    for (StackedHand* hand : {&first, &second}) {
        hand->Play(4, "2s");
        hand->Play(3, "3h");  // showed out of trumps
    }
    const SeatView a = first.View(2);
    const SeatView b = second.View(2);
    ExpectSameView(a, b);
    CStrongPlayer playerA(5, QuickSettings());
    CStrongPlayer playerB(5, QuickSettings());
    EXPECT_EQ(playerA.ChoosePlay(a), playerB.ChoosePlay(b));
    const KeepChoice keepA = playerA.ChooseKeeps(a);
    const KeepChoice keepB = playerB.ChooseKeeps(b);
    EXPECT_TRUE(std::equal(keepA.keep, keepA.keep + 5, keepB.keep));
    EXPECT_EQ(playerA.ChooseTrumps(a), playerB.ChooseTrumps(b));
    EXPECT_EQ(playerA.ChooseBid(a), playerB.ChooseBid(b));
}

TEST(SeatView, AtTheBiddingTheOtherHandsAndTheKittyAreUnseen) {
    StackedHand first = FirstHand();
    StackedHand second = SecondHand();
    const SeatView a = first.View(2);
    const SeatView b = second.View(2);
    EXPECT_EQ(a.trumpSuit, NO_TRUMP);
    EXPECT_EQ(a.highBid, 20);
    EXPECT_EQ(a.highBidder, 4u);
    ExpectSameView(a, b);
    CStrongPlayer playerA(8, QuickSettings());
    CStrongPlayer playerB(8, QuickSettings());
    EXPECT_EQ(playerA.ChooseBid(a), playerB.ChooseBid(b));
}

TEST(SeatView, OnlyTheBidderSeesTheKittyAndOnlyOnceItsDiscardHasCome) {
    StackedHand hand = FirstHand();
    hand.FinishBidding();
    EXPECT_EQ(hand.View(4).kitty[0], NO_CARD);
    ApplyOrFail(hand.engine, TrumpsAction(4, 3));  // seat 4 discards first
    EXPECT_EQ(hand.View(4).kitty[0], Card("Qd"));
    for (u32 seat : {1u, 2u, 3u}) EXPECT_EQ(hand.View(seat).kitty[0], NO_CARD) << seat;
}

TEST(SeatView, ASeatThatDoesNotFollowCannotHoldWhatItWouldHaveHadToPlay) {
    StackedHand hand("Kh 9c Qs 3d 7c", "Ks 4h 8d Td 2c", "3h 6d Jd Ad 9d", "2s Js 8h 5s 4c", "Qd 6h 9s");
    hand.Play(4, "4c");  // clubs led
    hand.Play(3, "6d");  // seat 3 shows out of clubs
    hand.Play(2, "2c");  // and wins
    hand.Play(1, "7c");
    hand.Play(2, "4h");
    hand.Play(1, "Kh");  // wins
    hand.Play(4, "8h");
    hand.Play(3, "3h");
    hand.Play(1, "Qs");  // trumps led
    hand.Play(4, "Js");
    hand.Play(3, "Jd");  // seat 3 holds no trump it would have had to play
    const SeatView view = hand.View(1);
    const TrumpRules& spades = RulesFor(3);
    EXPECT_EQ(view.cannotHold[2], spades.plainSuit[0] | (spades.trumps & ~spades.renegableOver[Card("Qs")]));
    EXPECT_EQ(view.cannotHold[3], 0u);
    EXPECT_EQ(view.cannotHold[1], 0u);
}

TEST(SeatView, AWithheldTopTrumpIsStillPossible) {
    StackedHand hand = FirstHand();
    hand.Play(4, "2s");
    hand.Play(3, "3h");
    const SeatView view = hand.View(2);
    // Seat 3 may hold the five or jack of spades or the ace of hearts it chose to withhold.
    EXPECT_FALSE(Holds(view.cannotHold[2], Card("5s")));
    EXPECT_FALSE(Holds(view.cannotHold[2], Card("Ah")));
    EXPECT_TRUE(Holds(view.cannotHold[2], Card("Ks")));
}
}  // namespace
