#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "model/partners_game.h"
#include "players/play_solver.h"
#include "test_support.h"

namespace {
CardMask MaskOf(const std::string& names) {
    CardMask cards = 0;
    for (u32 card : Cards(names)) cards |= CardBit(card);
    return cards;
}

// The search's own following rule must be the game's: random hands of one to five cards, every
// trump suit and every led card.
TEST(PlayRules, LegalCardsAgreeWithTheGameOnRandomHands) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        u32 deck[52];
        for (u32 card = 0; card < 52; ++card) deck[card] = card;
        std::shuffle(deck, deck + 52, random);
        const u32 trumps = random() % 4;
        const u32 held = 1 + random() % 5;
        CPartnersGame game;
        game.SetTrump(trumps);
        CardMask hand = 0;
        for (u32 slot = 1; slot <= held; ++slot) {
            game.PlaceCard(2, slot, deck[slot]);
            hand |= CardBit(deck[slot]);
        }
        const u32 led = round % 7 == 0 ? NO_CARD : deck[0];
        game.m_nLedCard = led;
        game.ComputeLegalPlays(2);
        CardMask expected = 0;
        for (u32 slot = 1; slot <= held; ++slot) {
            if (game.IsLegalPlay(2, slot)) expected |= CardBit(deck[slot]);
        }
        ASSERT_EQ(LegalCards(RulesFor(trumps), hand, led), expected)
            << "trumps " << trumps << " led " << CardText(led) << " round " << round;
    }
}

TEST(PlayRules, TheAceOfHeartsLedForcesAHeartAndTheTopTrumpsMayBeWithheld) {
    const TrumpRules& clubs = RulesFor(0);
    EXPECT_EQ(LegalCards(clubs, MaskOf("Jc 7h 9h Kd 2s"), Card("Ah")), MaskOf("Jc 7h 9h"));
    EXPECT_EQ(LegalCards(clubs, MaskOf("7h Kd"), Card("Ah")), MaskOf("7h"));
    EXPECT_EQ(LegalCards(clubs, MaskOf("Jc 3c 9d"), Card("7c")), MaskOf("Jc 3c"));
}

// Seat 1 leads the last trick with clubs trumps; the five of clubs takes it and the best card.
TEST(PlaySolver, ScoresTheLastTrickWithTheBestCardAndTheContract) {
    PlayPosition position;
    position.trumpSuit = 0;
    position.leader = 1;
    position.hand[0] = MaskOf("5c");
    position.hand[1] = MaskOf("Kd");
    position.hand[2] = MaskOf("2d");
    position.hand[3] = MaskOf("3d");
    position.tricksWon[0] = 2;
    position.tricksWon[1] = 2;
    position.bidderTeam = 1;
    position.bid = 25;
    PlaySolver solver;
    // Team 0: 3 tricks and the best card, 20; team 1 made 10 of its 25 and is set.
    EXPECT_EQ(solver.Solve(position), 20 - (-25));
}

// Two tricks left, spades trumps, seat 4 to play second to seat 1's Kh: trumping with the 2s
// takes both tricks for its team (its 8h then leads unopposed); following with the 8h leaves
// one each.
TEST(PlaySolver, ValuesEachCardOfTheSeatToPlay) {
    PlayPosition position;
    position.trumpSuit = 3;
    position.leader = 1;
    position.hand[0] = MaskOf("Kh 9c");
    position.hand[1] = MaskOf("4d 5d");
    position.hand[2] = MaskOf("3h 6d");
    position.hand[3] = MaskOf("2s 8h");
    position.tricksWon[0] = 2;
    position.tricksWon[1] = 1;
    position.bid = 0;
    position.Play(Card("Kh"));
    PlaySolver solver;
    const u32 cards[2] = {Card("2s"), Card("8h")};
    int values[2];
    solver.SolveMoves(position, cards, 2, values);
    // 2s: team 1 wins this trick with the best card, then seat 4 leads 8h and seat 1's 9c
    // cannot follow: team 1 takes it too.  8h: Kh wins; seat 1 leads 9c and 2s trumps it.
    EXPECT_EQ(values[0], (5 * 2) - (5 * 3 + 5));
    EXPECT_EQ(values[1], (5 * 3) - (5 * 2 + 5));
}

// A whole hand takes the search over ten thousand nodes; with its stop flag set it gives up
// within a check's worth and the unwinding, and every later search does not start.
TEST(PlaySolver, EndsWithinAFewNodesOnceItsStopFlagIsSet) {
    PlayPosition position;
    position.trumpSuit = 2;
    position.leader = 2;
    position.hand[0] = MaskOf("5h Jh Ah 9c Kd");
    position.hand[1] = MaskOf("Qh 2h Td 4s 8c");
    position.hand[2] = MaskOf("Kh 7h Ad 3c Js");
    position.hand[3] = MaskOf("6h 3h 9d Ks Ac");
    position.bidderTeam = 1;
    position.bid = 20;
    PlaySolver free;
    free.Solve(position);
    ASSERT_GT(free.Nodes(), 10'000u);

    std::atomic<bool> stop{false};
    PlaySolver stopped;
    stopped.StopWhen(&stop);
    stopped.Solve(position);
    EXPECT_EQ(stopped.Nodes(), free.Nodes()) << "an unset flag changes nothing";
    stop = true;
    const std::uint64_t before = stopped.Nodes();
    stopped.Solve(position);
    const std::uint64_t used = stopped.Nodes() - before;
    EXPECT_LE(used, 2 * 1024u);
    EXPECT_TRUE(stopped.Stopped());
    stopped.Solve(position);
    EXPECT_EQ(stopped.Nodes() - before, used);
}
}  // namespace
