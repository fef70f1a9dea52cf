/*
 * Checks which of a seat's five slots may be played against a given led card, and the diagnostic
 * lines written while that is worked out. Each case sets trumps, deals seat 2 and puts the led
 * card straight into the game, without playing a trick. ComputeLegalPlays then fills the flags,
 * which are read both from the array and through IsLegalPlay. Trumps have to be set before the
 * flags are computed, because the rules turn on which cards count as trumps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/partners_game.h"
#include "test_support.h"

namespace {

struct LegalCase : NamedCase {
    // 0 is clubs, 1 diamonds, 2 hearts and 3 spades.
    u32 trumpSuit;
    const char* led;    // "--" when the seat leads
    const char* hand;   // seat 2's five slots, "--" for a played card
    // A leading seat is expected to have all five flags set, played slots included; when
    // following, a played slot must have its flag clear.
    const char* legal;  // expected flags of slots 1..5
    // Expected in exactly this order, with renegable cards named in slot order; empty when the
    // seat leads.
    Lines lines;
};

class LegalPlays : public testing::TestWithParam<LegalCase> {};

TEST_P(LegalPlays, FlagsAndDiagnosticLines)
{
    const LegalCase& c = GetParam();
    CPartnersGame game;
    game.SetTrump(c.trumpSuit);
    GiveCards(game, 2, c.hand);
    // The seat led the trick before, so every flag starts set: each must be worked out afresh.
    game.m_nLedCard = NO_CARD;
    game.ComputeLegalPlays(2);
    // The second computation is the one under test. A flag that it failed to clear would still be
    // set from the first.
    game.m_nLedCard = Card(c.led);
    // Created after the first computation, so that its lines are not mixed with those compared
    // below.
    TraceRecorder recorder;
    game.ComputeLegalPlays(2);
    // Seats count from 1 and the array from 0, so index 1 is seat 2.
    EXPECT_EQ(Flags(game.m_bLegal[1], 5), c.legal);
    // Slots count from 1 here but the expected text from 0, hence slot - 1.
    for (u32 slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(game.IsLegalPlay(2, slot), c.legal[slot - 1] == '1');
    EXPECT_EQ(recorder.Lines(), c.lines);
}

// A renegable trump is a five, jack or ace of hearts that outranks the led trump. With clubs as
// trumps and 7c led, Jc as the only trump frees the whole hand (11111); with 3c beside it one of
// the two must be played (11000). Against 5c the jack loses that right. When the ace of hearts is
// led and hearts are not trumps, a seat without trumps must play a heart if it has one, and a seat
// with only renegable trumps may play those or a heart.
INSTANTIATE_TEST_SUITE_P(
    Rules, LegalPlays,
    testing::Values(
        LegalCase{"LeaderMayPlayAnySlot", 0, "--", "Kd -- 2s -- 9h", "11111", {}},
        LegalCase{"OnlyTrumpRenegableMayBeWithheld",
                  0,
                  "7c",
                  "Jc 7h 9h Kd 2s",
                  "11111",
                  {"Trump led, player 2 has 1 trumps\n", "Card 10 is renegable\n",
                   "Player 2 has 1 renegables and 1 trumps\n"}},
        LegalCase{"RenegableWithAnotherTrumpMustTrump",
                  0,
                  "7c",
                  "Jc 3c Kd 7h 2s",
                  "11000",
                  {"Trump led, player 2 has 2 trumps\n", "Card 10 is renegable\n",
                   "Player 2 has 1 renegables and 2 trumps\n"}},
        LegalCase{
            "NothingOutranksTheFive",
            0,
            "5c",
            "Jc Kd 7h 2c 9s",
            "10010",
            {"Trump led, player 2 has 2 trumps\n", "Player 2 has 0 renegables and 2 trumps\n"}},
        LegalCase{"AllTrumpsRenegable",
                  0,
                  "2c",
                  "5c Jc Ah 7h Kd",
                  "11111",
                  {"Trump led, player 2 has 3 trumps\n", "Card 4 is renegable\n",
                   "Card 10 is renegable\n", "Card 26 is renegable\n",
                   "Player 2 has 3 renegables and 3 trumps\n"}},
        LegalCase{"AceOfHeartsLedRenegableOrHearts",
                  0,
                  "Ah",
                  "Jc 7h 9h Kd 2s",
                  "11100",
                  {"Trump led, player 2 has 1 trumps\n", "Card 10 is renegable\n",
                   "Player 2 has 1 renegables and 1 trumps\n"}},
        LegalCase{"AceOfHeartsLedTwoRenegables",
                  0,
                  "Ah",
                  "Jc 5c 7h Kd 2s",
                  "11100",
                  {"Trump led, player 2 has 2 trumps\n", "Card 10 is renegable\n",
                   "Card 4 is renegable\n", "Player 2 has 2 renegables and 2 trumps\n"}},
        LegalCase{
            "AceOfHeartsLedATrumpNotWithheldMustBePlayed",
            0,
            "Ah",
            "2c 7h 9h Kd 2s",
            "10000",
            {"Trump led, player 2 has 1 trumps\n", "Player 2 has 0 renegables and 1 trumps\n"}},
        LegalCase{"AceOfHeartsLedNoTrumpMustPlayAHeart",
                  0,
                  "Ah",
                  "7h Kd 2s 9d Qs",
                  "10000",
                  {"Trump led, player 2 has no trumps\n",
                   "Ace of heart led, player 2 must play one of 1 hearts\n"}},
        LegalCase{"AceOfHeartsLedNoTrumpNoHeart",
                  0,
                  "Ah",
                  "Kd 2s 9d Qs 8d",
                  "11111",
                  {"Trump led, player 2 has no trumps\n"}},
        LegalCase{
            "AceOfHeartsLedUnderHeartsIsATrumpLead",
            2,
            "Ah",
            "7h Kd 2s 9d Qs",
            "10000",
            {"Trump led, player 2 has 1 trumps\n", "Player 2 has 0 renegables and 1 trumps\n"}},
        LegalCase{"AceOfHeartsLedUnderHeartsFiveAndJackWithheld",
                  2,
                  "Ah",
                  "5h Jh Kd 2s 9c",
                  "11111",
                  {"Trump led, player 2 has 2 trumps\n", "Card 30 is renegable\n",
                   "Card 36 is renegable\n", "Player 2 has 2 renegables and 2 trumps\n"}},
        LegalCase{"FollowOrTrump",
                  3,
                  "9d",
                  "4d Qs Ah 7c 8h",
                  "11100",
                  {"Offsuit led, player 2 must play one of 1 Diamonds or one of 2 trumps\n"}},
        LegalCase{"AceOfHeartsIsNoHeartToFollowWith",
                  1,
                  "Kh",
                  "Ah 2c 3s 9c Qs",
                  "11111",
                  {"Offsuit led, player 2 has no Hearts, can play anything\n"}},
        LegalCase{"PlayedSlotsAreNeverLegal",
                  0,
                  "9d",
                  "-- 4d 2c Kh --",
                  "01100",
                  {"Offsuit led, player 2 must play one of 1 Diamonds or one of 1 trumps\n"}}),
    CaseName());

}  // namespace
