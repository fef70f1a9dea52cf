/*
 * Checks the bookkeeping of the game state: hands, suit counts, the kitty, the trick, keep flags
 * and the reset between hands. Cards enter by seat and slot counted from 1, while the arrays are
 * indexed from 0. Placing and removing cards keeps the suit counts in step and writes trace lines,
 * which the tests compare as well. The ace of hearts is the hard part: it counts under the trump
 * suit, so until trumps are named it is only marked as pending, and SetTrump settles it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

// The model has room for six seats, and each of them must start empty, even where a game uses
// fewer. A winning team of -1 stands for none.
TEST(GameState, StartsEmptyWithNoTrumps)
{
    CPartnersGame game;
    for (u32 seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(HandText(game, seat), "-- -- -- -- --");
        EXPECT_EQ(Counts(game, seat), (std::vector<u32>{0, 0, 0, 0}));
    }
    EXPECT_EQ(game.m_nTrumpSuit, NO_TRUMP);
    EXPECT_EQ(game.m_nLedCard, NO_CARD);
    EXPECT_EQ(game.m_nBestCard, NO_CARD);
    EXPECT_EQ(game.m_nWinningTeam, -1);
    EXPECT_FALSE(game.m_bGameOver);
    EXPECT_EQ(game.m_nKitty[0], NO_CARD);
}

TEST(GameState, DealCountsSuitsAndWritesALinePerCard)
{
    CPartnersGame game;
    TraceRecorder recorder;
    GiveCards(game, 1, "5c Ah 2h Kd 9s");
    // Counts are in the order clubs, diamonds, hearts, spades. Five cards give a total of four
    // because the ace of hearts is pending; the single heart is the 2h.
    EXPECT_EQ(Counts(game, 1), (std::vector<u32>{1, 1, 1, 1}));
    EXPECT_TRUE(game.m_bAceOfHeartsPending[0]);
    // The ace of hearts, not yet a trump of any suit, writes nothing.
    EXPECT_EQ(recorder.Lines(), (Lines{"Player 1 has 1 Clubs\n", "Player 1 has 1 Hearts\n",
                                       "Player 1 has 1 Diamonds\n", "Player 1 has 1 Spades\n"}));
}

// The suit named, the counts of seat 1 afterwards and the one line that is written.
struct TrumpCase {
    u32 suit;
    std::vector<u32> counts;
    const char* line;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TrumpCase& c, std::ostream* os)
{
    *os << SuitName(c.suit);
}

class NamingTrumps : public testing::TestWithParam<TrumpCase> {};

TEST_P(NamingTrumps, CountsThePendingAceOfHeartsUnderTheTrumpSuit)
{
    const TrumpCase& c = GetParam();
    CPartnersGame game;
    GiveCards(game, 1, "5c Ah 2h Kd 9s");
    // The recorder starts after the deal, so it holds just what SetTrump writes: one line, for the
    // one seat with a pending ace.
    TraceRecorder recorder;
    game.SetTrump(c.suit);
    // The hand has one card of each suit beside the ace, so the named suit alone rises to 2. With
    // spades, for example, the counts go from 1 1 1 1 to 1 1 1 2, and the hearts stay at 1.
    EXPECT_EQ(Counts(game, 1), c.counts);
    EXPECT_FALSE(game.m_bAceOfHeartsPending[0]);
    EXPECT_EQ(recorder.Lines(), Lines{c.line});
}

INSTANTIATE_TEST_SUITE_P(
    EverySuit, NamingTrumps,
    testing::Values(TrumpCase{0, {2, 1, 1, 1}, "Player 1 has 2 Clubs (trumps)\n"},
                    TrumpCase{1, {1, 2, 1, 1}, "Player 1 has 2 Diamonds (trumps)\n"},
                    TrumpCase{2, {1, 1, 2, 1}, "Player 1 has 2 Hearts (trumps)\n"},
                    TrumpCase{3, {1, 1, 1, 2}, "Player 1 has 2 Spades (trumps)\n"}));

TEST(GameState, AceOfHeartsAfterTrumpsCountsAtOnceUnderTheTrumpSuit)
{
    CPartnersGame game;
    game.SetTrump(3);
    GiveCards(game, 2, "2h");
    TraceRecorder recorder;
    // Trumps are known by now, so the ace skips the pending state and adds to spades, while 2h
    // remains the only heart.
    game.PlaceCard(2, 2, ACE_OF_HEARTS);
    EXPECT_EQ(Counts(game, 2), (std::vector<u32>{0, 0, 1, 1}));
    EXPECT_EQ(recorder.Lines(), Lines{"Player 2 has 1 Spades (is trump)\n"});

    recorder.Clear();
    // The ace has to leave by the count it came in under: slot 2 takes one from spades, not from
    // hearts, and slot 1 then takes the 2h from hearts.
    game.RemoveCard(2, 2);
    game.RemoveCard(2, 1);
    game.RemoveCard(2, 3);  // empty: no count, no line
    EXPECT_EQ(Counts(game, 2), (std::vector<u32>{0, 0, 0, 0}));
    EXPECT_EQ(HandText(game, 2), "-- -- -- -- --");
    EXPECT_EQ(recorder.Lines(),
              (Lines{"Player 2 now has 0 Spades (is trump)\n", "Player 2 has 0 Hearts\n"}));
}

TEST(GameState, AceOfHeartsRemovedBeforeTrumpsIsNoLongerPending)
{
    CPartnersGame game;
    GiveCards(game, 3, "Ah");
    // If the mark outlived the card, SetTrump below would count an ace the seat no longer holds.
    game.RemoveCard(3, 1);
    EXPECT_FALSE(game.m_bAceOfHeartsPending[2]);
    game.SetTrump(0);
    EXPECT_EQ(Counts(game, 3), (std::vector<u32>{0, 0, 0, 0}));
}

TEST(GameState, KittyTakesCardsWithoutCounts)
{
    CPartnersGame game;
    // Seat 0 stands for the kitty, which has no suit counts; its ace of hearts must not be marked
    // as pending for a player either.
    GiveCards(game, 0, "Ah Kd 2c");
    EXPECT_EQ(game.m_nKitty[0], 26u);
    EXPECT_EQ(game.m_nKitty[2], 1u);
    for (u32 seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(Counts(game, seat), (std::vector<u32>{0, 0, 0, 0}));
        EXPECT_FALSE(game.m_bAceOfHeartsPending[seat - 1]);
    }
}

TEST(GameState, PlayCardRecordsTheTrick)
{
    CPartnersGame game;
    game.SetTrump(0);
    GiveCards(game, 2, "7d");
    // PlayCard returns how many cards are in the trick, this one included. The first card also
    // fixes the led card and the leader, which the three later plays must leave alone.
    EXPECT_EQ(game.PlayCard(2, 1, Card("7d")), 1u);
    EXPECT_EQ(game.m_nLedCard, Card("7d"));
    EXPECT_EQ(game.m_nLeader, 2u);
    EXPECT_TRUE(game.m_bPlayed[1][0]);
    EXPECT_EQ(game.m_nHand[1][0], Card("7d"));  // the caller removes it
    // These three cards were never dealt: PlayCard records the card it is handed and does not look
    // it up in the hand.
    EXPECT_EQ(game.PlayCard(1, 3, Card("Kd")), 2u);
    EXPECT_EQ(game.PlayCard(4, 2, Card("2c")), 3u);
    EXPECT_EQ(game.PlayCard(3, 5, Card("Ah")), 4u);
    EXPECT_EQ(game.m_nLedCard, Card("7d"));
    EXPECT_EQ(game.m_nLeader, 2u);
    EXPECT_EQ(game.m_nTrickCard[2], 26u);
}

TEST(GameState, KeepFlagsOfSeatsAndKitty)
{
    CPartnersGame game;
    // The flags are set by array index and read back by seat and slot, so m_bKeep[0][1] is slot 2
    // of seat 1 and m_bKittyKeep[2] is slot 3 of the kitty.
    game.m_bKeep[0][1] = true;
    game.m_bKittyKeep[2] = true;
    EXPECT_TRUE(game.IsKept(1, 2));
    EXPECT_FALSE(game.IsKept(1, 1));
    EXPECT_TRUE(game.IsKept(0, 3));
    EXPECT_FALSE(game.IsKept(0, 1));
}

TEST(GameState, ResetHandAndClearHandsKeepTheGame)
{
    // Every kind of state is dirtied first, since a field still at its starting value would prove
    // nothing about the reset.
    CPartnersGame game;
    GiveCards(game, 1, "5c Ah 2h Kd 9s");
    GiveCards(game, 0, "3c 4c 6c");
    game.SetTrump(2);
    game.PlayCard(1, 1, Card("5c"));
    game.m_nScore[0] = 45;
    game.m_nScore[1] = -15;
    game.m_nHandsPlayed = 3;
    game.m_nTricksWon[1] = 2;
    game.m_bLegal[0][0] = game.m_bKeep[0][0] = true;
    // Under hearts this ace is counted at once. Taking trumps back and placing it again gives a
    // pending mark, which a reset that cleared only hands and counts would leave behind.
    GiveCards(game, 2, "Ah");
    game.SetTrump(NO_TRUMP);
    GiveCards(game, 2, "Ah");  // pending again, must not survive the reset

    // The two calls are checked together: what belongs to a hand is gone after both, including the
    // tricks won, while the scores and the number of hands played carry on into the next hand.
    game.ResetHand();
    game.ClearHands();
    for (u32 seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(HandText(game, seat), "-- -- -- -- --");
        EXPECT_EQ(Counts(game, seat), (std::vector<u32>{0, 0, 0, 0}));
        EXPECT_FALSE(game.m_bAceOfHeartsPending[seat - 1]);
        EXPECT_EQ(Flags(game.m_bPlayed[seat - 1], 5), "00000");
        EXPECT_EQ(Flags(game.m_bLegal[seat - 1], 5), "00000");
        EXPECT_EQ(Flags(game.m_bKeep[seat - 1], 5), "00000");
        EXPECT_EQ(game.m_nTricksWon[seat - 1], 0u);
    }
    EXPECT_EQ(game.m_nTrumpSuit, NO_TRUMP);
    EXPECT_EQ(game.m_nLedCard, NO_CARD);
    EXPECT_EQ(game.m_nCardsInTrick, 0u);
    EXPECT_EQ(game.m_nBestCard, NO_CARD);
    EXPECT_EQ(game.m_nScore[0], 45);
    EXPECT_EQ(game.m_nScore[1], -15);
    EXPECT_EQ(game.m_nHandsPlayed, 3u);
}

// Arguments out of range change nothing and stay inside the arrays (the sanitizer build checks).
TEST(GameState, OutOfRangeSeatsAndSlotsAreIgnored)
{
    CPartnersGame game;
    game.SetTrump(0);
    GiveCards(game, 1, "5c Ah 2h Kd 9s");
    // A full copy, compared at the end with the game that took all the bad calls.
    const CPartnersGame before = game;
    // Seats run from 1 to 6, so 7 is the first past the end; the largest u32 would wrap to 0 if 1
    // were added to it. The finders take an index from 0 instead, and these values lie outside
    // that range too.
    const u32 badSeats[] = {7, 100, 0xFFFFFFFFu};
    for (u32 seat : badSeats) {
        game.PlaceCard(seat, 1, Card("3c"));
        game.RemoveCard(seat, 1);
        EXPECT_EQ(game.PlayCard(seat, 1, Card("3c")), 0u);
        EXPECT_FALSE(game.IsKept(seat, 1));
        EXPECT_FALSE(game.IsLegalPlay(seat, 1));
        game.ComputeLegalPlays(seat);
        game.SortHand(seat, true);
        game.ChooseDiscards(seat, true);
        EXPECT_FALSE(game.CanBeatTrick(seat));
        EXPECT_EQ(game.FindBestOffsuit(seat), NO_CARD);
        EXPECT_EQ(game.FindLowestTrump(seat), NO_CARD);
        EXPECT_EQ(game.FindLowestOffsuit(seat), NO_CARD);
        EXPECT_EQ(game.FindLowestInSuit(seat, 1), NO_CARD);
    }
    // Slot 0 matters because slots count from 1: subtracting 1 from it wraps to the largest u32
    // instead of giving an index.
    const u32 badSlots[] = {0, 6, 0xFFFFFFFFu};
    for (u32 slot : badSlots) {
        game.PlaceCard(1, slot, Card("3c"));
        game.RemoveCard(1, slot);
        EXPECT_EQ(game.PlayCard(1, slot, Card("3c")), 0u);
        EXPECT_FALSE(game.IsKept(1, slot));
        EXPECT_FALSE(game.IsLegalPlay(1, slot));
    }
    // The kitty has three slots, so 0 and 4 lie just outside on either side.
    game.PlaceCard(0, 0, Card("3c"));
    game.PlaceCard(0, 4, Card("3c"));
    EXPECT_FALSE(game.IsKept(0, 4));
    // Seat 0 is the kitty only where a card is placed or a keep flag read.
    game.RemoveCard(0, 1);
    EXPECT_EQ(game.PlayCard(0, 1, Card("3c")), 0u);
    EXPECT_FALSE(game.IsLegalPlay(0, 1));
    game.ComputeLegalPlays(0);
    game.SortHand(0, false);
    game.ChooseDiscards(0, true);
    EXPECT_FALSE(game.CanBeatTrick(0));
    // Clubs were named at the start, so this call replaces them with NO_TRUMP. The counts stay as
    // they were, with the ace of hearts still among the clubs of seat 1, as the comparison below
    // expects.
    game.SetTrump(9);  // no such suit: trumps stay unnamed
    EXPECT_EQ(game.m_nTrumpSuit, NO_TRUMP);
    for (u32 seat = 1; seat <= 6; ++seat) {
        EXPECT_TRUE(std::equal(before.m_nHand[seat - 1], before.m_nHand[seat - 1] + 5,
                               game.m_nHand[seat - 1]));
        EXPECT_EQ(Counts(before, seat), Counts(game, seat));
    }
    EXPECT_TRUE(std::equal(before.m_nKitty, before.m_nKitty + 3, game.m_nKitty));
    // None of the refused plays may have joined the trick.
    EXPECT_EQ(game.m_nCardsInTrick, 0u);
}

}  // namespace
