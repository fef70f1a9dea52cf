/*
 * Checks the bid, trump suit, keeps and card that CStrongPlayer chooses on clear-cut hands. The
 * views are filled in by hand with no game behind them: FirstBidder gives the opening position,
 * and AsBidder turns a copy of it into seat 4 holding the contract at 20.
 */
#include <gtest/gtest.h>

#include "players/strong_player.h"
#include "test_support.h"

namespace {
StrongSettings QuickSettings() {
    StrongSettings settings;
    settings.playDeals = 6;
    settings.keepDeals = 4;
    settings.trumpDeals = 6;
    return settings;
}

// Seat 4, first to bid with seat 1 dealing.
SeatView FirstBidder(const std::string& names) {
    SeatView view;
    view.seat = 4;
    view.dealer = 1;
    const std::vector<u32> cards = Cards(names);
    for (u32 slot = 0; slot < 5; ++slot) view.hand[slot] = cards[slot];
    return view;
}

SeatView AsBidder(SeatView view, u32 trumps) {
    view.bid[3] = 20;
    view.highBid = 20;
    view.highBidder = 4;
    view.biddingOver = true;
    view.trumpSuit = trumps;
    return view;
}

TEST(StrongPlayer, BidsTopTrumpsAndPassesRags) {
    CStrongPlayer player(3, QuickSettings());
    EXPECT_GT(player.ChooseBid(FirstBidder("5s Js Ah As Ks")), 0);
    EXPECT_EQ(player.ChooseBid(FirstBidder("2d 3c 4h 6d 7h")), 0);
}

TEST(StrongPlayer, NamesTheSuitOfItsTopTrumpsAndKeepsThem) {
    CStrongPlayer player(3, QuickSettings());
    const SeatView view = FirstBidder("5s Js 7d As 2c");
    EXPECT_EQ(player.ChooseTrumps(AsBidder(view, NO_TRUMP)), 3u);
    const KeepChoice choice = player.ChooseKeeps(AsBidder(view, 3));
    // Slots 1, 2 and 4 hold 5s, Js and As. The test leaves open what happens to 7d and 2c.
    for (u32 slot : {1u, 2u, 4u}) EXPECT_TRUE(choice.keep[slot - 1]) << view.hand[slot - 1];
}

TEST(StrongPlayer, AmongPlaysOfEqualWorthKeepsTheHigherCards) {
    // The five best trumps take every trick whatever is led: the lowest of them goes first.
    SeatView view = AsBidder(FirstBidder("5s Js Ah As Ks"), 3);
    CStrongPlayer player(3, QuickSettings());
    // ChoosePlay answers with a slot counted from 1, hence the subtraction.
    EXPECT_EQ(CardText(view.hand[player.ChoosePlay(view) - 1]), "Ks");
}
}  // namespace
