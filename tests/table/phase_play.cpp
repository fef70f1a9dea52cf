// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's turn to play: which cards are offered and which one the table pre-selects.
#include "phase_fixture.h"

namespace {

// One follower's decision: the hands, the cards already on the table, and what the table should
// then offer and tick. The listed plays must be legal for the seats that make them, since they go
// through the same boxes as a user's.
struct SuggestionCase : NamedCase {
    u32 trumps;
    std::map<u32, std::string> hands;
    std::string playsBefore;  // from the leader, seat 1, in playing order 1, 4, 3
    std::string offered;      // to the next seat
    std::string suggested;    // empty: the choice is left to the user
};
// Names the case in test listings instead of dumping its bytes.

class SuggestionTest : public PhaseFixture, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(SuggestionTest, FollowerIsOfferedItsLegalCardsAndALowCardWhenItCannotWin) {
    const SuggestionCase& c = GetParam();
    StackFirstHand(c.hands);
    ScriptTrumps(c.trumps);
    OpenTable();
    EverybodyKeeps();
    // Each card is played by whichever seat is on turn, so the length of playsBefore decides who
    // is tested: one card leads to seat 4, two lead to seat 3.
    for (u32 card : Cards(c.playsBefore)) {
        RunUntilWaiting();
        Play(CardText(card));
    }
    RunUntilWaiting();
    const u32 seat = m_table->Engine().Turn();
    std::vector<u32> offered = Cards(c.offered);
    // ShownPlayBoxes gives card numbers in rising order, while the cases list cards as they are
    // easiest to read.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(ShownPlayBoxes(seat), offered);
    EXPECT_EQ(CheckedBoxes(seat), Cards(c.suggested));
    // The button opens only with a box ticked: at once after a suggestion, otherwise when the user
    // chooses.
    EXPECT_EQ(m_table->IsControlEnabled(ActionButtonId(seat)), !c.suggested.empty());
    if (!c.suggested.empty()) {
        EXPECT_EQ(m_table->m_nPlaySlot, SlotOf(seat, Cards(c.suggested).front()));
    }
}

// In the black suits low pips beat high ones, so 9c is the lowest of "2c 9c" and 7s of "2s 3s 4s
// 6s 7s"; in the red suits 4d is below 9d. A card that can win leaves the choice open: Kd over a
// led 9d. Ah counts as a trump whatever the trump suit, so it is offered beside Jc when clubs are
// led.
const SuggestionCase kSuggestionCases[] = {
    {"TrumpLedLowestTrumpSpecial", 0, {{1, "5c Kd Qd 2h 3h"}, {4, "Jc Ah 7d 8d 9s"}}, "5c", "Jc Ah", ""},
    {"TrumpLedNoTrumps", 0, {{1, "5c Kd Qd 2h 3h"}, {4, "7d 9d Kh 2s Ts"}}, "5c", "7d 9d Kh 2s Ts", "Ts"},
    {"TrumpLedLowestOfSeveralTrumps", 0, {{1, "5c Kd Qd 2h 3h"}, {4, "2c 9c 7d 8d Kh"}}, "5c", "2c 9c", "9c"},
    {"TrumpLedOneTrump", 0, {{1, "5c Kd Qd 2h 3h"}, {4, "3c 7d 9d Kh 2s"}}, "5c", "3c", "3c"},
    {"SuitLedFollowsLow", 3, {{1, "Kd 5c Qc 2h 3h"}, {4, "4d 9d 7c 8h 3c"}}, "Kd", "4d 9d", "4d"},
    {"SuitLedCanBeat", 3, {{1, "9d 5c Qc 2h 3h"}, {4, "Kd 2d 7c 8h 3c"}}, "9d", "Kd 2d", ""},
    {"SuitLedNeitherSuitNorTrumps", 3, {{1, "Kd 5c 4c 2h 6h"}, {4, "7c Qc 8h 3h Tc"}}, "Kd", "7c Qc 8h 3h Tc", "Tc"},
    {"SuitLedOnlyLowTrumps",
     3,
     {{1, "Kd 5c Qc 2h 3h"}, {4, "Ks 7c 8c 9h Th"}, {3, "2s 3s 4s 6s 7s"}},
     "Kd Ks",
     "2s 3s 4s 6s 7s",
     "7s"},
    {"AceOfHeartsLedUnderSpades", 3, {{1, "Ah 5c Qc 2d 3d"}, {4, "9h Kh Tc 4d 8d"}}, "Ah", "9h Kh", ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, SuggestionTest, ::testing::ValuesIn(kSuggestionCases), CaseName());

class PlayTest : public PhaseFixture {};

TEST_F(PlayTest, ChangingTheChoiceMovesTheOnePlayableBox) {
    StackFirstHand({{1, "Kd 5c Qc 2h 3h"}, {4, "4d 9d 7c 8h 3c"}});
    ScriptTrumps(3);
    OpenTable();
    EverybodyKeeps();
    RunUntilWaiting();
    Play("Kd");
    RunUntilWaiting();
    // Slots are looked up before the play, because the card has left the hand by the time its
    // picture is checked.
    const u32 fourD = SlotOf(4, Card("4d"));
    const u32 nineD = SlotOf(4, Card("9d"));
    ASSERT_TRUE(m_table->IsDlgButtonChecked(KeepBoxId(4, fourD)));
    // While one box is ticked the other playable one is closed, so two cards can never be chosen
    // together; clearing the tick opens it again.
    EXPECT_FALSE(m_table->IsControlEnabled(KeepBoxId(4, nineD)));
    m_table->ClickDlgButton(KeepBoxId(4, fourD));
    // Slots count from 1, so 0 means that no card is chosen.
    EXPECT_EQ(m_table->m_nPlaySlot, 0u);
    EXPECT_FALSE(m_table->IsControlEnabled(ActionButtonId(4)));
    EXPECT_TRUE(m_table->IsControlEnabled(KeepBoxId(4, nineD)));
    CheckTable();
    m_table->ClickDlgButton(KeepBoxId(4, nineD));
    EXPECT_FALSE(m_table->IsControlEnabled(KeepBoxId(4, fourD)));
    m_table->ClickDlgButton(ActionButtonId(4));
    // The suggestion does not bind: 9d loses to Kd just as 4d does, yet it may be played.
    EXPECT_TRUE(LogHas("Player 4 plays card 9d"));
    EXPECT_EQ(m_table->GetPictureBitmap(PlayedCardId(4)), IDB_CARD_FIRST + static_cast<int>(Card("9d")));
    EXPECT_EQ(m_table->GetPictureBitmap(CardPictureId(4, nineD)), IDB_CARD_BLANK);
    EXPECT_EQ(ArmedStep(), TIMER_PLAY);
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
}

}  // namespace
