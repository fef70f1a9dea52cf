#include <gtest/gtest.h>

#include "players/baseline_player.h"
#include "test_support.h"

namespace {
// Seat 2's view with the given hand; seat 1 deals, so seat 2 bids last but one.
SeatView ViewWithHand(const std::string& names) {
    SeatView view;
    view.seat = 2;
    view.dealer = 1;
    const std::vector<u32> cards = Cards(names);
    for (u32 slot = 0; slot < 5 && slot < cards.size(); ++slot) view.hand[slot] = cards[slot];
    return view;
}

struct BidCase {
    const char* hand;
    i32 highBid;
    i32 expected;
};

class BaselineBid : public ::testing::TestWithParam<BidCase> {};

// It bids the lowest bid allowed, as long as its top trumps are worth that much.
TEST_P(BaselineBid, CountsTheTopTrumpsOfItsStrongestSuit) {
    SeatView view = ViewWithHand(GetParam().hand);
    view.highBid = GetParam().highBid;
    view.highBidder = GetParam().highBid > 0 ? 3 : 0;
    EXPECT_EQ(CBaselinePlayer().ChooseBid(view), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaselineBid,
                         ::testing::Values(BidCase{"5c Jc 7h 9d 2s", 0, 15},  // two top clubs
                                           BidCase{"5c Jc 7h 9d 2s", 15, 0},
                                           BidCase{"5c Jc Ah 9d 2s", 15, 20},  // the ace of hearts is a third
                                           BidCase{"5c Jc Ah Kc 2s", 20, 25},
                                           BidCase{"5c Jc Ah Kc 2s", 25, 0},  // would not go to 30
                                           BidCase{"Kd 9c 7h 3s 2h", 0, 0}),
                         [](const ::testing::TestParamInfo<BidCase>& info) {
                             return "case_" + std::to_string(info.index);
                         });

TEST(Baseline, TheDealerHoldsAtThirtyOnlyWithFiveTopTrumps) {
    SeatView view = ViewWithHand("5c Jc Ah Ac Kc");
    view.dealer = 2;
    view.highBid = 30;
    view.highBidder = 3;
    EXPECT_EQ(CBaselinePlayer().ChooseBid(view), 30);
    view.hand[4] = Card("2d");
    EXPECT_EQ(CBaselinePlayer().ChooseBid(view), 0);
}

TEST(Baseline, NamesTheSuitWithTheMostTopTrumps) {
    // Two top spades (Js, As) beat three low diamonds.
    EXPECT_EQ(CBaselinePlayer().ChooseTrumps(ViewWithHand("Js As 2d 3d 4d")), 3u);
}

TEST(Baseline, KeepsWhatTheDiscardSuggestionTicks) {
    SeatView view = ViewWithHand("2c Jc 9h Kd 4s");
    view.biddingOver = true;
    view.highBidder = 3;
    view.highBid = 20;
    view.trumpSuit = 0;
    const KeepChoice choice = CBaselinePlayer().ChooseKeeps(view);
    EXPECT_EQ(std::vector<bool>(choice.keep, choice.keep + 5), (std::vector<bool>{true, true, false, false, false}));
}

struct PlayCase {
    const char* name;
    const char* hand;
    const char* trick;  // played by the seats just before seat 2
    const char* expected;
};

class BaselinePlay : public ::testing::TestWithParam<PlayCase> {};

// Spades trumps; seat 2 follows seat 3, who follows seat 4.
TEST_P(BaselinePlay, PlaysTheSuggestionElseTheHighestWinnerElseTheLowest) {
    SeatView view = ViewWithHand(GetParam().hand);
    view.biddingOver = true;
    view.highBidder = 3;
    view.highBid = 20;
    view.trumpSuit = 3;
    const std::vector<u32> trick = Cards(GetParam().trick);
    u32 seat = 2;
    for (std::size_t back = trick.size(); back < 4; ++back) seat = NextPlayingSeat(seat);
    for (u32 card : trick) {
        view.played[view.playedCount++] = {seat, card};
        seat = NextPlayingSeat(seat);
    }
    const u32 slot = CBaselinePlayer().ChoosePlay(view);
    ASSERT_GE(slot, 1u);
    EXPECT_EQ(CardText(view.hand[slot - 1]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaselinePlay,
                         ::testing::Values(PlayCase{"leads_its_highest", "9d Qs 7c 2h 3h", "", "Qs"},
                                           PlayCase{"cannot_win_throws_the_suggestion", "4d 8d Kc 7c 2h", "Kd", "4d"},
                                           PlayCase{"wins_with_its_highest_winner", "Qd Jd 2s 7c 2h", "9d", "2s"},
                                           PlayCase{"cannot_follow_throws_its_lowest", "7c Tc Kh 2h 3h", "9d 2s", "Tc"},
                                           // A special lowest trump gets no suggestion: the lowest card it is.
                                           PlayCase{"special_trumps_play_the_lowest", "Js Ah 7c Tc 3d", "5s", "Ah"}),
                         [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// The imagined games behind a decision run the model's own operations; none of their lines may
// reach the diagnostic channel, where they would read as moves of the real game.
TEST(BaselineDecisions, WriteNoDiagnosticLines) {
    SeatView view = ViewWithHand("5c Jc 7h 9d 2s");
    view.biddingOver = true;
    view.highBidder = 2;
    view.highBid = 15;
    view.trumpSuit = 0;
    TraceRecorder recorder;
    CBaselinePlayer player;
    player.ChooseKeeps(view);
    player.ChoosePlay(view);
    EXPECT_TRUE(recorder.Lines().empty());
}
}  // namespace
