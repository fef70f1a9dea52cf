// SPDX-License-Identifier: GPL-3.0-or-later
// A table keeps one window for each kind of prompt and opens every seat's prompt in it: each must
// open as a new one would, whatever the seat before left in it.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <ostream>

#include "prompt_fixture.h"
#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"
#include "shown_names.h"

namespace {
// These offsets must match the order of the options in the prompt: 25 is the third bid and Pass
// the fifth option.
constexpr int kBid25 = IDC_BID_FIRST + 2, kBid30 = IDC_BID_FIRST + 3, kPass = IDC_BID_FIRST + 4;
// A suit's offset from the first option is also the answer expected for it: 0 for clubs, 2 for
// hearts, 3 for spades.
constexpr int kClubsOption = IDC_TRUMP_FIRST, kHeartsOption = IDC_TRUMP_FIRST + 2, kSpadesOption = IDC_TRUMP_FIRST + 3;

// What a person sees of a prompt and a screen reader hears of it.
struct PromptLook {
    std::string title;
    CRect frame;
    int focus;
    std::vector<int> enabled, checked;
    std::vector<std::string> names;
    QImage pixels;
    // Only the frame's corner is compared directly. A different size still shows, because two
    // QImages of different dimensions are never equal.
    bool operator==(const PromptLook& o) const {
        return title == o.title && frame.left == o.frame.left && frame.top == o.frame.top && focus == o.focus &&
               enabled == o.enabled && checked == o.checked && names == o.names && pixels == o.pixels;
    }
};

// GoogleTest prints a failed comparison through this operator. Accessible names and pixels are
// left out, so two looks that print alike can still differ in those.
std::ostream& operator<<(std::ostream& out, const PromptLook& look) {
    out << look.title << " at " << look.frame.left << "," << look.frame.top << ", focus " << look.focus << ", enabled";
    for (int id : look.enabled) out << " " << id;
    out << ", checked";
    for (int id : look.checked) out << " " << id;
    return out;
}

PromptLook LookOf(CDialog& d, int firstOption, int options) {
    // The values follow the order in which PromptLook declares its fields; moving a field means
    // changing this line too.
    PromptLook look{d.GetWindowText(), d.GetWindowScreenRect(), d.GetFocusId(), {}, {}, {}, {}};
    // Walks the ids as one unbroken range, so the options must be numbered consecutively from
    // firstOption.
    for (int id = firstOption; id < firstOption + options; ++id) {
        if (d.IsControlEnabled(id)) look.enabled.push_back(id);
        if (d.IsDlgButtonChecked(id)) look.checked.push_back(id);
        look.names.push_back(d.GetAccessibleName(id));
    }
    look.pixels = d.GetImpl().window->grab().toImage();
    return look;
}
}  // namespace

// Holds one table for the whole test, so the prompts of successive turns share its window.
// m_window remembers that window between turns and m_answer carries the last prompt's answer out
// to the test.
class ReusedPromptTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        g_strPlayerName[3] = "Dasko";
        m_table = std::make_unique<CDialog>(IDD_ABOUTBOX);  // stands for the table that owns the prompts
        ASSERT_TRUE(m_table->Create());
    }

    void TearDown() override {
        m_table.reset();
        PromptTest::TearDown();
    }

    // Runs the prompt under the table; `user` acts in it. The prompt must open in the window the
    // one before it used, and look exactly as the same prompt in a new window.
    template <class Prompt, class Make>
    void RunInKeptWindow(Make make, int firstOption, int options, const std::function<void(CDialog&)>& user) {
        // The reference look comes from a table made for this turn alone, whose window no other
        // prompt has used. The prompt is declared after that table and so is destroyed before it.
        PromptLook fresh;
        {
            CDialog otherTable(IDD_ABOUTBOX);
            ASSERT_TRUE(otherTable.Create());
            Prompt prompt = make(&otherTable);
            RunModal(prompt, [&](CDialog& d) {
                fresh = LookOf(d, firstOption, options);
                // EndDialog closes the prompt without choosing anything, so the same code serves
                // the trump prompt, which refuses OK and Escape while no suit is checked.
                d.EndDialog(IDCANCEL);
            });
        }
        Prompt prompt = make(m_table.get());
        RunModal(prompt, [&](CDialog& d) {
            // On the first turn there is no earlier window to compare with, so it is only
            // remembered.
            if (m_window) {
                EXPECT_EQ(d.GetImpl().window.data(), m_window.data()) << "a window of its own";
            }
            m_window = d.GetImpl().window.data();
            // The look is compared before the user acts, since any click would change the checked
            // option or the focus.
            EXPECT_EQ(LookOf(d, firstOption, options), fresh);
            user(d);
        });
        m_answer = Answer(prompt);
    }

    // The overloads let the shared template read the right field for either type of prompt.
    static u32 Answer(const CBidDlg& prompt) { return prompt.m_nBid; }
    static u32 Answer(const CTrumpDlg& prompt) { return prompt.m_nSuit; }

    std::unique_ptr<CDialog> m_table;
    QPointer<QWidget> m_window;
    // Neither a bid nor a suit used here, so it cannot pass for an answer.
    u32 m_answer = 99;
};

TEST_F(ReusedPromptTest, EachSeatsBidPromptOpensAsANewOneWouldAndAnswersForItsSeat) {
    struct Turn {
        const char* what;
        u32 seat;
        u32 highBid;
        bool dealer;
        int x, y;
        std::vector<int> steps;
        u32 bid;
    };
    // Each turn leaves something the next must not inherit. Seat 2 leaves 25 checked, and seat 4
    // must open on Pass with 25 disabled. Seat 1 can only pass over 30, then the dealer gets 30
    // back. The last turn repeats the first one's settings and must find all five options enabled.
    // The changing positions show that the window moves as well.
    const Turn turns[] = {
        {"seat 2 leaves 25 chosen by Escape", 2, 0, false, 40, 40, {kBid25, kPressEscape}, 25},
        {"seat 4 tops 25", 4, 25, false, 150, 70, {kBid30, IDOK}, 30},
        {"seat 1 passes after 30", 1, 30, false, 150, 70, {IDOK}, 0},
        {"seat 3, the dealer, holds at 30", 3, 30, true, 60, 200, {kBid30, IDOK}, 30},
        {"seat 2 with every bid open again", 2, 0, false, 40, 40, {IDOK}, 0},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        // The maker is called twice, once for the reference and once for the kept window, so it
        // must build the same prompt each time. The 5 counts the four bids and Pass.
        RunInKeptWindow<CBidDlg>([&](CDialog* table) { return CBidDlg(table, t.highBid, t.seat, t.dealer, t.x, t.y); },
                                 IDC_BID_FIRST, 5,
                                 [&](CDialog& d) {
                                     EXPECT_EQ(d.GetFocusId(), kPass);
                                     Perform(d, t.steps);
                                     EXPECT_FALSE(d.IsOpen());
                                 });
        EXPECT_EQ(m_answer, t.bid);
    }
}

TEST_F(ReusedPromptTest, EachTrumpPromptOpensWithNoSuitAndInsistsOnOne) {
    struct Turn {
        const char* what;
        u32 seat;
        std::vector<int> refused;  // steps after which the prompt must still be open
        std::vector<int> closing;
        u32 suit;
    };
    const Turn turns[] = {
        {"seat 1 names hearts", 1, {}, {kHeartsOption, IDOK}, 2},
        {"Dasko must name a suit", 4, {IDOK, kPressEscape}, {kSpadesOption, kPressEscape}, 3},
        {"seat 2 names clubs", 2, {kPressEscape}, {kClubsOption, IDOK}, 0},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        // Messages pile up across turns, and the check below expects exactly one for each refused
        // step: two for Dasko, none for seat 1.
        m_messages.clear();
        RunInKeptWindow<CTrumpDlg>([&](CDialog* table) { return CTrumpDlg(table, t.seat, 90, 60); }, IDC_TRUMP_FIRST, 4,
                                   [&](CDialog& d) {
                                       // Seat 4 reads entry 3 of the names, the one SetUp fills;
                                       // the other seats here have no name and show their number.
                                       EXPECT_EQ(d.GetWindowText(),
                                                 t.seat == 4 ? Shown("[Dasko]") : "Player " + std::to_string(t.seat));
                                       Perform(d, t.refused);
                                       EXPECT_TRUE(d.IsOpen());
                                       Perform(d, t.closing);
                                       EXPECT_FALSE(d.IsOpen());
                                   });
        EXPECT_EQ(m_answer, t.suit);
        EXPECT_EQ(m_messages.size(), t.refused.size());
    }
}
