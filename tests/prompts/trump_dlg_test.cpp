/*
 * Checks that the trump prompt opens without a suit and cannot be left by OK or Escape until one
 * is checked. Each refusal shows one message and keeps the prompt open, and the last suit clicked
 * ends up in m_nSuit. Tests must therefore click a suit before closing, or the modal run would not
 * end.
 */
#include "prompts/trump_dlg.h"
#include "prompt_fixture.h"

namespace {
// The order of the ids gives the suit's number, from 0 for clubs to 3 for spades.
constexpr int kClubsOption = IDC_TRUMP_FIRST, kDiamondsOption = IDC_TRUMP_FIRST + 1,
              kHeartsOption = IDC_TRUMP_FIRST + 2, kSpadesOption = IDC_TRUMP_FIRST + 3;
}  // namespace

using TrumpDlgTest = PromptTest;

TEST_F(TrumpDlgTest, OpensWithNoSuitChecked) {
    CTrumpDlg dlg(nullptr, 1, 40, 40);
    RunModal(dlg, [&](CDialog& d) {
        for (int id : {kClubsOption, kDiamondsOption, kHeartsOption, kSpadesOption}) {
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << "button " << id;
            EXPECT_TRUE(d.IsControlEnabled(id)) << "button " << id;
        }
        // 4 lies just past the four suits and stands for "none chosen yet".
        EXPECT_EQ(dlg.m_nSuit, 4u);
        d.ClickDlgButton(kClubsOption);
        d.ClickDlgButton(IDOK);
    });
}

// Each script is played in the prompt; between steps the prompt may refuse to close.
TEST_F(TrumpDlgTest, ClosesOnlyOnceASuitIsNamed) {
    struct Case {
        const char* what;
        std::vector<int> refused;  // steps after which the prompt must still be open
        std::vector<int> closing;  // steps that close it
        std::size_t messages;
        u32 suit;
    };
    // Two OKs without a suit give two messages, one for each try. Clubs then Spades gives 3, as
    // the later click replaces the earlier one.
    const Case cases[] = {
        {"OK at once, then Hearts", {IDOK}, {kHeartsOption, IDOK}, 1, 2},
        {"Clubs then Spades", {}, {kClubsOption, kSpadesOption, IDOK}, 0, 3},
        {"Escape without a suit, then Diamonds", {kPressEscape}, {kDiamondsOption, kPressEscape}, 1, 1},
        {"OK twice without a suit", {IDOK, IDOK}, {kSpadesOption, IDOK}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        CTrumpDlg dlg(nullptr, 1, 40, 40);
        RunModal(dlg, [&](CDialog& d) {
            Perform(d, c.refused);
            EXPECT_TRUE(d.IsOpen());
            // A refused close must not pick a suit by itself.
            EXPECT_EQ(dlg.m_nSuit, 4u);
            Perform(d, c.closing);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(dlg.m_nSuit, c.suit);
        ASSERT_EQ(m_messages.size(), c.messages);
        for (const ShownMessage& m : m_messages) {
            EXPECT_EQ(m.text, "You must name trumps");
            EXPECT_EQ(m.caption, "prompts_tests");  // the running program's own name
        }
    }
}

TEST_F(TrumpDlgTest, Screenshot) {
    CTrumpDlg dlg(nullptr, 1, 40, 40);
    RunModal(dlg, [&](CDialog& d) {
        ExpectScreenshot(d, "trump");
        d.ClickDlgButton(kClubsOption);
        d.ClickDlgButton(IDOK);
    });
}
