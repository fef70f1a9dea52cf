#include <gtest/gtest.h>

#include <algorithm>

#include "players/seat_view.h"
#include "players/strong_player.h"
#include "test_support.h"

namespace {
// A hand after the draw: seat 1 deals, seat 4 bid 20 and named spades; the cards are given per
// seat, the kitty last.
struct StackedHand {
    CPartnersGame game;
    HandRecord record;

    StackedHand(const char* seat1, const char* seat2, const char* seat3, const char* seat4, const char* kitty) {
        record.Start(1);
        const char* hands[4] = {seat1, seat2, seat3, seat4};
        game.SetTrump(3);
        for (u32 seat = 1; seat <= 4; ++seat) GiveCards(game, seat, hands[seat - 1]);
        GiveCards(game, 0, kitty);
        record.bid[3] = 20;
        record.bid[2] = 0;
        record.bid[1] = 0;
        record.bid[0] = 0;
        record.biddingOver = true;
        game.m_nWinningBid = 20;
        game.m_nWinningBidder = 4;
    }

    // Plays seat, card in order, as the table does.
    void Play(u32 seat, const char* name) {
        u32 slot = 1;
        while (game.m_nHand[seat - 1][slot - 1] != Card(name)) ++slot;
        game.PlayCard(seat, slot, Card(name));
        game.RemoveCard(seat, slot);
        record.RecordPlay(seat, Card(name));
        if (game.IsTrickComplete()) {
            game.EndTrick();
            game.m_nLedCard = NO_CARD;
        }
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
    const SeatView a = ObserveSeat(first.game, first.record, 2);
    const SeatView b = ObserveSeat(second.game, second.record, 2);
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
    for (StackedHand* hand : {&first, &second}) {
        hand->record.biddingOver = false;
        hand->record.bid[2] = kNotAsked;
        hand->record.bid[1] = kNotAsked;
        hand->record.bid[0] = kNotAsked;
    }
    const SeatView a = ObserveSeat(first.game, first.record, 2);
    const SeatView b = ObserveSeat(second.game, second.record, 2);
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
    EXPECT_EQ(ObserveSeat(hand.game, hand.record, 4).kitty[0], NO_CARD);
    hand.record.kittyShown = true;
    EXPECT_EQ(ObserveSeat(hand.game, hand.record, 4).kitty[0], Card("Qd"));
    for (u32 seat : {1u, 2u, 3u}) EXPECT_EQ(ObserveSeat(hand.game, hand.record, seat).kitty[0], NO_CARD) << seat;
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
    const SeatView view = ObserveSeat(hand.game, hand.record, 1);
    const TrumpRules& spades = RulesFor(3);
    EXPECT_EQ(view.cannotHold[2], spades.plainSuit[0] | (spades.trumps & ~spades.renegableOver[Card("Qs")]));
    EXPECT_EQ(view.cannotHold[3], 0u);
    EXPECT_EQ(view.cannotHold[1], 0u);
}

TEST(SeatView, AWithheldTopTrumpIsStillPossible) {
    StackedHand hand = FirstHand();
    hand.Play(4, "2s");
    hand.Play(3, "3h");
    const SeatView view = ObserveSeat(hand.game, hand.record, 2);
    // Seat 3 may hold the five or jack of spades or the ace of hearts it chose to withhold.
    EXPECT_FALSE(Holds(view.cannotHold[2], Card("5s")));
    EXPECT_FALSE(Holds(view.cannotHold[2], Card("Ah")));
    EXPECT_TRUE(Holds(view.cannotHold[2], Card("Ks")));
}
}  // namespace
