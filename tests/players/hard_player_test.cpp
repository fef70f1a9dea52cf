/*
 * Checks the sampling player from its decisions down to the parts that guide them. Hand-built seat
 * views go through ViewOf and AfterBidding to a CHardPlayer with small sample limits, and the
 * tests look at clear-cut choices, repeatability and stopping. The later tests look at the deals
 * imagined from the bids, the likelihood of a hand and the tally that tells a clear choice from a
 * close one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "players/baseline_player.h"
#include "players/deal_inference.h"
#include "players/hard_player.h"
#include "players/sample_tally.h"
#include "players/scratch_game.h"
#include "test_support.h"

namespace {
// Small limits keep each decision short; the play of a card has its own, lower pair.
HardSettings QuickSettings() {
    HardSettings settings;
    settings.fewestDeals = 6;
    settings.mostDeals = 12;
    settings.fewestPlayDeals = 4;
    settings.mostPlayDeals = 8;
    return settings;
}

// Seat `seat` with seat 1 dealing: seat 4 bids first, then 3 and 2.
SeatView ViewOf(u32 seat, const std::string& names) {
    SeatView view;
    view.seat = seat;
    view.dealer = 1;
    const std::vector<u32> cards = Cards(names);
    // Slots without a name keep the view's default, and names after the fifth are ignored.
    for (u32 slot = 0; slot < 5 && slot < cards.size(); ++slot) view.hand[slot] = cards[slot];
    return view;
}

// The bidding over, `bidder` holding 20 in `trumps`.
SeatView AfterBidding(SeatView view, u32 bidder, u32 trumps) {
    // Bids are stored from index 0, so seat 4's bid is in bid[3]. The view came in by value, so
    // the caller's copy is unchanged.
    view.bid[bidder - 1] = 20;
    view.highBid = 20;
    view.highBidder = bidder;
    view.biddingOver = true;
    view.trumpSuit = trumps;
    return view;
}

TEST(HardPlayer, BidsThirtyOnASureSweepAndPassesRags) {
    CHardPlayer player(3, QuickSettings());
    EXPECT_EQ(player.ChooseBid(ViewOf(4, "5s Js Ah As Ks")), 30);  // nothing can take a trick from it
    EXPECT_EQ(player.ChooseBid(ViewOf(4, "2d 3c 4h 6d 7h")), 0);
}

// Deriving from NamedCase puts the name in its own inner braces in the list below, and lets
// CaseName read it.
struct KeepCase : NamedCase {
    u32 seat;  // seat 4 is the bidder, in spades
    const char* hand;
    const char* kitty;
    const char* mustKeep;
};

class HardKeeps : public ::testing::TestWithParam<KeepCase> {};

TEST_P(HardKeeps, NeverThrowsAwayATrumpThatCanWin) {
    const KeepCase& c = GetParam();
    SeatView view = AfterBidding(ViewOf(c.seat, c.hand), 4, 3);
    const std::vector<u32> kitty = Cards(c.kitty);
    // Only the bidder sees the kitty, so a defender's view keeps its default kitty cards.
    for (u32 k = 0; k < kitty.size() && c.seat == 4; ++k) view.kitty[k] = kitty[k];
    const KeepChoice choice = CHardPlayer(5, QuickSettings()).ChooseKeeps(view);
    // Hand and kitty choices are joined in one mask, so a required card counts wherever it came
    // from. Extra cards are allowed, up to five in all.
    CardMask kept = 0;
    for (u32 slot = 0; slot < 5; ++slot) kept |= choice.keep[slot] ? CardBit(view.hand[slot]) : 0;
    for (u32 k = 0; k < 3; ++k) kept |= choice.kittyKeep[k] ? CardBit(view.kitty[k]) : 0;
    for (u32 card : Cards(c.mustKeep)) EXPECT_TRUE(Holds(kept, card)) << CardText(card);
    EXPECT_LE(CountCards(kept), 5);
}

// In the last case seven of the eight cards are trumps, counting Ah, so the five required ones
// fill the hand and 9s and 2s must both go. In the case before it, four trumps are required and
// the fifth place is left open.
INSTANTIATE_TEST_SUITE_P(
    Cases, HardKeeps,
    ::testing::Values(
        KeepCase{{"a_defender_keeps_low_trumps"}, 3, "2s 3s 9d Kc 7h", "", "2s 3s"},
        KeepCase{{"a_defender_keeps_the_ace_of_hearts"}, 2, "Ah 8c 9d Tc 6h", "", "Ah"},
        KeepCase{{"the_bidder_takes_the_kitty_trumps"}, 4, "5s Js 9d Kc 7h", "As 2s Qd", "5s Js As 2s"},
        KeepCase{{"the_bidder_keeps_its_five_best_of_six"}, 4, "5s Js Ah 9s 2s", "As Ks Qd", "5s Js Ah As Ks"}),
    CaseName());

// Both players get the same calls in the same order. Repeating them for three rounds also shows
// that whatever a player carries from one decision to the next stays in step.
TEST(HardPlayer, SameSeedAndViewsGiveTheSameDecisions) {
    const SeatView bidding = ViewOf(4, "5c Jc 7h 9d 2s");
    const SeatView bidder = AfterBidding(ViewOf(4, "5c Jc 7h 9d 2s"), 4, 0);
    CHardPlayer a(11, QuickSettings());
    CHardPlayer b(11, QuickSettings());
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a.ChooseBid(bidding), b.ChooseBid(bidding));
        EXPECT_EQ(a.ChooseTrumps(bidder), b.ChooseTrumps(bidder));
        const KeepChoice keepA = a.ChooseKeeps(bidder);
        const KeepChoice keepB = b.ChooseKeeps(bidder);
        EXPECT_TRUE(std::equal(keepA.keep, keepA.keep + 5, keepB.keep));
        EXPECT_EQ(a.ChoosePlay(bidder), b.ChoosePlay(bidder));
    }
}

// With sampling that would run for hours, a stopped player still answers every decision, legally.
TEST(HardPlayer, AfterAStopEveryDecisionAnswersAtOnceAndLegally) {
    HardSettings endless;
    endless.fewestDeals = endless.mostDeals = 1000000;
    endless.fewestPlayDeals = endless.mostPlayDeals = 1000000;
    CHardPlayer player(2, endless);
    const SeatView bidder = AfterBidding(ViewOf(4, "5c Jc 7h 9d 2s"), 4, 0);
    // Stopped mid-thought or before it starts: either way a legal answer, whatever it is.
    std::thread thinker([&] {
        // The lambda holds references to locals of the test, so the thread must be joined before
        // they go out of scope.
        const SeatView first = ViewOf(4, "5c Jc Ah Kc 2s");
        const i32 bid = player.ChooseBid(first);
        EXPECT_TRUE(bid == 0 || IsAllowedBid(first, bid)) << bid;
    });
    player.RequestStop();
    thinker.join();
    // The stop lasts: this call comes after the join and still passes, although the hand has four
    // top clubs.
    EXPECT_EQ(player.ChooseBid(ViewOf(4, "5c Jc Ah Kc 2s")), 0);
    EXPECT_LE(player.ChooseTrumps(bidder), 3u);
    const KeepChoice keeps = player.ChooseKeeps(bidder);
    // Without samples the keeps fall back to the model's own suggestion, so they can be compared
    // exactly.
    const KeepChoice suggested = ScratchGame(bidder).SuggestedKeeps();
    EXPECT_TRUE(std::equal(keeps.keep, keeps.keep + 5, suggested.keep));
    const u32 slot = player.ChoosePlay(bidder);
    // Bit 0 of the mask stands for slot 1, hence the shift by slot - 1.
    EXPECT_TRUE(slot >= 1 && slot <= 5 && ((ScratchGame(bidder).LegalSlots() >> (slot - 1)) & 1u));
}

// Seat 2's view after seat 4 bid 25 and seat 3 passed.
SeatView AfterABidOf25() {
    SeatView view = ViewOf(2, "2d 3c 4h 6d 7h");
    view.bid[3] = 25;
    view.bid[2] = 0;
    view.highBid = 25;
    view.highBidder = 4;
    return view;
}

// The limit is the 25 that seat 4 bid in the view above.
bool WorthABid(CardMask hand) { return BidWorth(hand) >= 25; }

// Seat 4's hand, at index 3, is compared over 400 deals of each kind. With the bids taken into
// account it must be worth 25 in more than 200 of them; dealt without them, in fewer than 60. The
// second limit shows that such hands are rare by chance, so the first result comes from the
// inference.
TEST(DealInference, ASeatThatBidHoldsAHandWorthItInMostDeals) {
    const SeatView view = AfterABidOf25();
    PlayerRandom random(4);
    u32 inferred = 0;
    u32 plain = 0;
    constexpr u32 kDeals = 400;
    for (u32 n = 0; n < kDeals; ++n) {
        inferred += WorthABid(ImagineInferredDeal(view, random).hand[3]) ? 1 : 0;
        plain += WorthABid(ImagineDeal(view, random).hand[3]) ? 1 : 0;
    }
    EXPECT_GT(inferred, kDeals / 2);
    EXPECT_LT(plain, kDeals * 15 / 100);
}

struct LikelihoodCase : NamedCase {
    u32 seat;  // in AfterABidOf25: seat 4 bid 25, seat 3 passed
    const char* likely;
    const char* unlikely;
};

class HandLikelihoods : public ::testing::TestWithParam<LikelihoodCase> {};

// The likely hand must score more than twice the unlikely one, so a marginal preference is not
// enough.
TEST_P(HandLikelihoods, FollowWhatTheSeatSaid) {
    const SeatView view = AfterABidOf25();
    auto chance = [&](const char* names) {
        CardMask cards = 0;
        for (u32 card : Cards(names)) cards |= CardBit(card);
        return HandLikelihood(view, GetParam().seat, cards, cards, false);
    };
    EXPECT_GT(chance(GetParam().likely), 2 * chance(GetParam().unlikely));
}

// Seat 3 passed over 25, so five top diamonds, a hand fit for 30, must be less likely there than a
// hand with one top trump.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandLikelihoods,
    ::testing::Values(LikelihoodCase{{"the_bidder_holds_top_trumps"}, 4, "5c Jc Ac Kc 2s", "2s 3d 8h Td Qc"},
                      LikelihoodCase{
                          {"the_passer_over_25_could_not_go_higher"}, 3, "5s 3d 8h Td Qc", "5d Jd Ah Ad Kd"}),
    CaseName());

// Each row holds one value per candidate, and the rows must be equally long, because the tally
// takes its width from the first row and Add gets only a pointer.
struct TallyCase : NamedCase {
    std::vector<std::vector<double>> deals;  // one row of candidate values per deal
    u32 best;
    bool clear;
};

class Tally : public ::testing::TestWithParam<TallyCase> {};

TEST_P(Tally, TellsAClearChoiceFromACloseOne) {
    const TallyCase& c = GetParam();
    SampleTally tally(static_cast<u32>(c.deals[0].size()));
    for (const auto& row : c.deals) tally.Add(row.data());
    EXPECT_EQ(tally.Best(), c.best);
    EXPECT_EQ(tally.Leads(tally.Best(), 2.0), c.clear);
}

// In the first case candidate 0 leads by 10, 5, 10 and 5, which is clear. In the second both
// columns add up to 30 and the lead changes sides, so the first index is best but not clear.
// Candidates alike on every deal count as clear, since nothing is lost by taking either. In the
// fourth, candidate 1 leads candidate 2 on one deal only, and a single deal is not clear even with
// a gap of 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tally,
    ::testing::Values(TallyCase{{"ahead_on_every_deal"}, {{10, 0}, {5, 0}, {20, 10}, {0, -5}}, 0, true},
                      TallyCase{{"ahead_on_average_only"}, {{10, 0}, {-5, 0}, {20, 30}, {5, 0}}, 0, false},
                      TallyCase{{"alike_on_every_deal"}, {{5, 5}, {-10, -10}, {0, 0}}, 0, true},
                      TallyCase{{"the_later_one_leads"}, {{0, 5, 5}, {0, 10, 5}, {-5, 0, 0}}, 1, false},
                      TallyCase{{"one_deal_decides_nothing"}, {{30, 0}}, 0, false}),
    CaseName());
}  // namespace
