/*
 * Runs the launcher's name asking through its real button, with scripted answers in place of a
 * user. The fixture registers an answer for the name dialog, which the modal driver calls each
 * time such a prompt opens. That answer records the seat and caption, then takes the next script
 * entry. The tests set the script first, call PickNames, and then compare the recorded prompts or
 * the global player names.
 */
#include <gtest/gtest.h>

#include <deque>

#include "prompts/name_dlg.h"
#include "res/resource_ids.h"
#include "shell_fixture.h"

namespace {

struct Asked {
    u32 seat;
    std::string caption;
    bool operator==(const Asked& o) const { return seat == o.seat && caption == o.caption; }
};

// Lets a failed comparison print readable prompts. It stays in the same namespace as Asked so that
// GoogleTest finds it.
std::ostream& operator<<(std::ostream& out, const Asked& a) { return out << "seat " << a.seat << ": " << a.caption; }

class PickNamesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Each prompt is answered from the script: a name to type and OK, or nullptr for Cancel.
        Answer(IDD_NAME, [this](CDialog& dialog) {
            auto& prompt = dynamic_cast<CNameDlg&>(dialog);
            // The prompt's target points into g_strPlayerName, so its distance from the start
            // gives the seat: the element at index 2 is seat 3.
            const auto seat = static_cast<u32>(prompt.m_pTarget - g_strPlayerName + 1);
            m_asked.push_back({seat, dialog.GetWindowText()});
            // Copied before the answer is given, so it holds the name as it stood when the prompt
            // opened.
            m_nameWhenAsked.push_back(*prompt.m_pTarget);
            const char* answer = "Name";
            if (!m_script.empty()) {
                answer = m_script.front();
                m_script.pop_front();
            }
            if (answer == nullptr) {
                dialog.ClickDlgButton(IDCANCEL);
                return;
            }
            dialog.SetDlgItemText(IDC_NAME_BOX, answer);
            dialog.ClickDlgButton(IDOK);
        });
        ASSERT_TRUE(m_launcher.Create());
    }

    void PickNames(u32 players, u32 type) {
        // The number of players goes first because it decides which types can be chosen.
        ChoosePlayers(m_launcher, players);
        ChooseType(m_launcher, type);
        // Only the prompts are cleared. m_nameWhenAsked and unused script entries carry over to a
        // later call in the same test.
        m_asked.clear();
        m_launcher.ClickDlgButton(IDC_PICK_NAMES);
    }

    CLauncherDlg m_launcher;
    std::deque<const char*> m_script;
    std::vector<Asked> m_asked;
    std::vector<std::string> m_nameWhenAsked;
};

TEST_F(PickNamesTest, AsksEverySeatOnceInOrderWithItsCaption) {
    const struct {
        u32 players, type;
        std::vector<Asked> expected;
    } cases[] = {
        {2, 1, {{1, "Your name"}, {2, "Opponent 2 name"}}},
        {3, 1, {{1, "Your name"}, {2, "Opponent 2 name"}, {3, "Opponent 3 name"}}},
        {4, 1, {{1, "Your name"}, {2, "Opponent 2 name"}, {3, "Opponent 3 name"}, {4, "Opponent 4 name"}}},
        {5,
         1,
         {{1, "Your name"},
          {2, "Opponent 2 name"},
          {3, "Opponent 3 name"},
          {4, "Opponent 4 name"},
          {5, "Opponent 5 name"}}},
        {6,
         1,
         {{1, "Your name"},
          {2, "Opponent 2 name"},
          {3, "Opponent 3 name"},
          {4, "Opponent 4 name"},
          {5, "Opponent 5 name"},
          {6, "Opponent 6 name"}}},
        {4, 2, {{1, "Your name"}, {3, "Partner name"}, {2, "Opponent 1 name"}, {4, "Opponent 2 name"}}},
        {6,
         2,
         {{1, "Your name"},
          {3, "Partner 1 name"},
          {2, "Opponent 1 name"},
          {4, "Opponent 2 name"},
          {5, "Player 5 name"},
          {6, "Player 6 name"}}},
        {6,
         3,
         {{1, "Your name"},
          {3, "Partner 1 name"},
          {5, "Partner 2 name"},
          {2, "Opponent 1 name"},
          {4, "Opponent 2 name"},
          {6, "Opponent 3 name"}}},
    };
    // One launcher serves all cases, so each also starts from the choices left by the case before.
    // The script is empty, so every prompt is answered with "Name".
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, type " << c.type);
        PickNames(c.players, c.type);
        EXPECT_EQ(m_asked, c.expected);
    }
}

TEST_F(PickNamesTest, EachAnswerBecomesItsSeatsName) {
    // The script follows the asking order, not the seat order. Seats are asked 1, 3, 2, 4, 5, 6,
    // so the second entry, "Cyd", lands in seat 3.
    m_script = {"Ann", "Cyd", "Bo", "Dee", "Eve", "Fay"};
    PickNames(6, 2);
    const std::string expected[6] = {"Ann", "Bo", "Cyd", "Dee", "Eve", "Fay"};
    for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(g_strPlayerName[seat], expected[seat]) << "seat " << seat + 1;
}

TEST_F(PickNamesTest, CancelAsksTheSameSeatAgainAndLeavesItsNameAlone) {
    g_strPlayerName[2] = "Old";
    // Seat 3 is asked second, so both cancels fall on it and "Cyd" answers its third prompt.
    m_script = {"Ann", nullptr, nullptr, "Cyd", "Bo", "Dee"};
    PickNames(4, 2);
    EXPECT_EQ(m_asked, (std::vector<Asked>{{1, "Your name"},
                                           {3, "Partner name"},
                                           {3, "Partner name"},
                                           {3, "Partner name"},
                                           {2, "Opponent 1 name"},
                                           {4, "Opponent 2 name"}}));
    // Index 3 is the fourth prompt overall: seat 1 once, then seat 3 three times.
    EXPECT_EQ(m_nameWhenAsked[3], "Old");  // still there on the third asking
    EXPECT_EQ(g_strPlayerName[2], "Cyd");
}

TEST_F(PickNamesTest, NamesStayAcrossASecondRoundUntilAnsweredAgain) {
    m_script = {"Ann", "Cyd", "Bo", "Dee"};
    PickNames(4, 2);
    m_script = {"Zed"};  // the rest of the second round takes the driver's default
    // Two players means only seats 1 and 2 are asked, so seats 3 and 4 must keep their names from
    // the first round.
    PickNames(2, 1);
    EXPECT_EQ(g_strPlayerName[0], "Zed");
    EXPECT_EQ(g_strPlayerName[1], "Name");
    EXPECT_EQ(g_strPlayerName[2], "Cyd");
    EXPECT_EQ(g_strPlayerName[3], "Dee");
}

}  // namespace
