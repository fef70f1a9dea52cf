// SPDX-License-Identifier: GPL-3.0-or-later
// What a keyboard user and a screen reader meet during a hand: the keyboard goes to the seat
// whose turn it is, Enter presses only the focused button, closing a game asks first, and the
// controls' names say what is on screen at that moment.
#include "phase_fixture.h"

namespace {

class KeyboardTest : public PhaseFixture {
protected:
    // Seat 1 deals and is bagged; spades are trumps; the table waits for seat 4's discard.
    void SetUp() override {
        PhaseFixture::SetUp();
        StackSuitedHands();
        ScriptBids({});
        ScriptTrumps(3);
        OpenTable();
        RunUntilWaiting();
    }

    std::string Name(int id) { return m_table->GetAccessibleName(id); }
    int BoxOf(u32 seat, const char* card) { return KeepBoxId(seat, SlotOf(seat, Card(card))); }
};

TEST_F(KeyboardTest, EachTurnTakesTheKeyboardToItsFirstBoxThatCanBeTicked) {
    for (u32 seat : {4u, 3u, 2u, 1u}) {
        ASSERT_EQ(m_table->Engine().Turn(), seat);
        EXPECT_EQ(m_table->GetFocusId(), KeepBoxId(seat, 1)) << "discard of seat " << seat;
        EverybodyKeeps(1);
    }
    RunUntilWaiting();
    // Seat 1 leads: every box is open, none chosen.
    ASSERT_TRUE(InPlay(*m_table));
    EXPECT_EQ(m_table->GetFocusId(), KeepBoxId(1, 1)) << "leader";
    Play("As");
    RunUntilWaiting();
    // Seat 4 cannot follow or trump: its low card is chosen and the other boxes are closed.
    ASSERT_EQ(CheckedBoxes(4), Cards("2c"));
    EXPECT_EQ(m_table->GetFocusId(), BoxOf(4, "2c")) << "follower with a suggestion";
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOnly) {
    const size_t lines = Log().size();
    m_table->PressEnter();  // on seat 4's first box: "&Close" is the default button, yet nothing happens
    EXPECT_TRUE(m_table->IsOpen());
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(Log().size(), lines);

    m_table->GotoDlgCtrl(ActionButtonId(4));
    m_table->PressEnter();
    EXPECT_NE(m_table->GetDlgItemText(DrawBoxId(4)), "") << "seat 4 has discarded";
    EXPECT_EQ(m_table->Engine().Turn(), 3u);
    EXPECT_TRUE(m_table->IsOpen());
}

TEST_F(KeyboardTest, NamesFollowWhatIsOnScreen) {
    // Seat 4's discard: its boxes name their cards, its button what it does; hidden and
    // face-down cards are never named.
    EXPECT_EQ(Name(BoxOf(4, "Ac")), "Keep Ace of clubs, Player 4");
    EXPECT_EQ(Name(ActionButtonId(4)), "Discard, Player 4");
    EXPECT_EQ(Name(KeepBoxId(3, 1)), "Keep card 1, Player 3");
    EXPECT_EQ(Name(CardPictureId(3, 1)), "Face-down card");
    EXPECT_EQ(Name(CardPictureId(0, 1)), "Face-down card");
    EXPECT_EQ(Name(PlayedCardId(1)), "") << "the trick area is hidden under the kitty";

    EverybodyKeeps(3);
    ASSERT_EQ(m_table->Engine().Turn(), 1u);
    EXPECT_EQ(Name(KeepBoxId(0, 1)), "Keep Eight of diamonds") << "the bidder sees the kitty";
    EXPECT_EQ(Name(CardPictureId(0, 3)), "Ten of diamonds");
    EXPECT_EQ(Name(BoxOf(4, "Ac")), "Keep card " + std::to_string(SlotOf(4, Card("Ac"))) + ", Player 4");

    KeepEverything();
    for (u32 slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(Name(CardPictureId(0, slot)), "") << "the kitty has left the table, slot " << slot;
        EXPECT_EQ(Name(KeepBoxId(0, slot)), "Keep kitty card " + std::to_string(slot));
    }
    EXPECT_EQ(Name(PlayedCardId(1)), "No card");

    RunUntilWaiting();
    ASSERT_TRUE(InPlay(*m_table));
    EXPECT_EQ(Name(BoxOf(1, "5s")), "Play Five of spades, Player 1");
    EXPECT_EQ(Name(ActionButtonId(1)), "Play, Player 1");
    Play("As");
    RunUntilWaiting();
    EXPECT_EQ(Name(PlayedCardId(1)), "Ace of spades");
    EXPECT_EQ(Name(BoxOf(4, "2c")), "Play Two of clubs, Player 4");
    EXPECT_EQ(Name(KeepBoxId(1, SlotOf(1, Card("5s")))),
              "Play card " + std::to_string(SlotOf(1, Card("5s"))) + ", Player 1")
        << "seat 1's turn is over";
}

enum class Way { CloseButton, Escape, CloseBox };

void CloseBy(CTableDlg& table, Way way) {
    switch (way) {
    case Way::CloseButton: table.ClickDlgButton(IDOK); break;
    case Way::Escape: table.PressEscape(); break;
    case Way::CloseBox: table.PressCloseBox(); break;
    }
}

class ClosingAGameTest : public PhaseFixture, public ::testing::WithParamInterface<Way> {};

TEST_P(ClosingAGameTest, AsksWhileTheGameIsOnAndGoesOnAfterNo) {
    StackSuitedHands();
    OpenTable();
    Tick();  // dealing
    m_answer = IDNO;
    CloseBy(*m_table, GetParam());
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].text, "End this game?");
    EXPECT_EQ(m_questions[0].caption, AppName());
    EXPECT_TRUE(m_table->IsOpen());
    EXPECT_EQ(ArmedStep(), TIMER_DEAL) << "the deal goes on";

    RunUntilWaiting();  // a discard turn waits: no timer to resume
    CloseBy(*m_table, GetParam());
    EXPECT_TRUE(m_table->IsOpen());
    EXPECT_EQ(ArmedStep(), 0u);

    m_answer = IDYES;
    CloseBy(*m_table, GetParam());
    EXPECT_EQ(m_questions.size(), 3u);
    EXPECT_FALSE(m_table->IsOpen());
    EXPECT_TRUE(StepTimers().empty());
}

TEST_P(ClosingAGameTest, ClosesAtOnceOnceTheGameIsOver) {
    StackSuitedHands();
    OpenTable();
    Game().m_bGameOver = true;
    EngineTestAccess::SetPosition(m_table->Engine(), EnginePhase::GameOver, 1, 0, 0);
    m_table->StopStepTimer();
    CloseBy(*m_table, GetParam());
    EXPECT_TRUE(m_questions.empty());
    EXPECT_FALSE(m_table->IsOpen());
}

std::string WayName(const ::testing::TestParamInfo<Way>& info) {
    switch (info.param) {
    case Way::CloseButton: return "CloseButton";
    case Way::Escape: return "Escape";
    case Way::CloseBox: return "CloseBox";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ClosingAGameTest, ::testing::Values(Way::CloseButton, Way::Escape, Way::CloseBox),
                         WayName);

}  // namespace
