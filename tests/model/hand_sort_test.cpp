/*
 * Pins the order SortHand gives a five-card hand and the text it writes on the way. Hands go in as
 * text and are read back as text, with and without a trump suit. Two further tests compare trace
 * lines, which ties down the sequence of comparisons and swaps as well as the result. A smaller
 * key puts a card further to the front.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

struct SortCase : NamedCase {
    bool trumpsKnown;
    // Read only when trumpsKnown is true; otherwise SetTrump is not called.
    u32 trumpSuit;
    const char* hand;
    const char* sorted;
};

class SortingHands : public testing::TestWithParam<SortCase> {};

TEST_P(SortingHands, OrdersTheFiveSlotsByKey)
{
    const SortCase& c = GetParam();
    CPartnersGame game;
    GiveCards(game, 3, c.hand);
    if (c.trumpsKnown)
        game.SetTrump(c.trumpSuit);
    // Taken after SetTrump, so that only the sort lies between the two readings: moving cards
    // among slots must not change the counts.
    const std::vector<u32> counts = Counts(game, 3);
    game.SortHand(3, c.trumpsKnown);
    EXPECT_EQ(HandText(game, 3), c.sorted);
    EXPECT_EQ(Counts(game, 3), counts);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, SortingHands,
    testing::Values(
        SortCase{"BySuitBeforeTrumps", false, NO_TRUMP, "Ah 3c Kh 5h Jd", "3c Jd 5h Ah Kh"},
        SortCase{"HeartsTrumpsFirst", true, 2, "Ah 3c Kh 5h Jd", "5h Ah Kh 3c Jd"},
        SortCase{"SpadesTrumpsOnlyTheAce", true, 3, "Ah 3c Kh 5h Jd", "Ah 3c Jd Kh 5h"},
        SortCase{"BlackAndRedSpotOrders", false, NO_TRUMP, "Tc 2c 2d Td 9c", "2c 9c Tc Td 2d"},
        SortCase{"OffsuitOrderAfterTrumps", true, 3, "Ad Kd 2s 4c Ac", "2s Ac 4c Kd Ad"}),
    CaseName());

TEST(SortHand, HandInOrderWritesTenComparisonsAndNoSwap)
{
    CPartnersGame game;
    GiveCards(game, 1, "3c Jd 5h Ah Kh");  // keys 7, 15, 28, 30, 31
    TraceRecorder recorder;
    game.SortHand(1, false);
    // Each slot is compared with every later one: 4 + 3 + 2 + 1 = 10 lines. 5h appears as card 30
    // with key 28.
    EXPECT_EQ(recorder.Lines(),
              (Lines{"Player 1 card# 0 card 2 value 7 comp # 1 card 23 val 15\n",
                     "Player 1 card# 0 card 2 value 7 comp # 2 card 30 val 28\n",
                     "Player 1 card# 0 card 2 value 7 comp # 3 card 26 val 30\n",
                     "Player 1 card# 0 card 2 value 7 comp # 4 card 38 val 31\n",
                     "Player 1 card# 1 card 23 value 15 comp # 2 card 30 val 28\n",
                     "Player 1 card# 1 card 23 value 15 comp # 3 card 26 val 30\n",
                     "Player 1 card# 1 card 23 value 15 comp # 4 card 38 val 31\n",
                     "Player 1 card# 2 card 30 value 28 comp # 3 card 26 val 30\n",
                     "Player 1 card# 2 card 30 value 28 comp # 4 card 38 val 31\n",
                     "Player 1 card# 3 card 26 value 30 comp # 4 card 38 val 31\n"}));
}

TEST(SortHand, SwapIsWrittenAndTheSlotTakesTheSmallerKey)
{
    CPartnersGame game;
    GiveCards(game, 1, "Jd 3c 5h Ah Kh");
    TraceRecorder recorder;
    game.SortHand(1, false);
    const Lines& lines = recorder.Lines();
    // Ten comparisons and one swap. The swap takes effect at once: slot 0 starts with key 15,
    // meets key 7 and goes on to the next comparison with key 7.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Player 1 card# 0 card 23 value 15 comp # 1 card 2 val 7\n");
    EXPECT_EQ(lines[1], "swapping\n");
    EXPECT_EQ(lines[2], "Player 1 card# 0 card 2 value 7 comp # 2 card 30 val 28\n");
    EXPECT_EQ(HandText(game, 1), "3c Jd 5h Ah Kh");
}

TEST(SortHand, TrumpKeysLieBelowEveryOtherKey)
{
    CPartnersGame game;
    game.SetTrump(1);
    GiveCards(game, 2, "Kc Ks 2d Kh Ah");  // the lowest trump against the highest plain cards
    // The ace of hearts ranks with the trumps although diamonds are trumps, so it comes out ahead
    // of Kc beside 2d.
    game.SortHand(2, true);
    EXPECT_EQ(HandText(game, 2), "Ah 2d Kc Kh Ks");
}

}  // namespace
