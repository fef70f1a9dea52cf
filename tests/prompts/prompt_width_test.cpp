// SPDX-License-Identifier: GPL-3.0-or-later
// The bid and trump prompts are titled with a seat's name: their windows grow until the title bar
// has room for it, their controls kept centred, whatever the prompt before left in the window.
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <functional>
#include <memory>

#include "model/name_text.h"
#include "prompt_fixture.h"
#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"

namespace {

struct Seen {
    std::string title;
    int width;
    int okCentre;
    bool inside;
};

class PromptWidthTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        m_table = std::make_unique<CDialog>(IDD_ABOUTBOX);  // the owner that keeps the prompt's window
        ASSERT_TRUE(m_table->Create());
    }
    void TearDown() override {
        m_table.reset();
        PromptTest::TearDown();
    }

    static Seen Look(CDialog& d) {
        const QWidget* window = d.GetImpl().window;
        const QWidget* ok = d.GetImpl().Control(IDOK);
        bool inside = true;
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->parentWidget() == window && !control->isWindow())
                inside = inside && window->rect().contains(control->geometry());
        return {d.GetWindowText(), window->width(), ok->geometry().center().x(), inside};
    }

    // The seat's prompt as a table opens it; what the window looked like while it was open.
    Seen Open(bool bid, u32 seat) {
        Seen seen;
        auto look = [&seen](CDialog& d) {
            seen = Look(d);
            d.EndDialog(IDCANCEL);
        };
        if (bid) {
            CBidDlg prompt(m_table.get(), 0, seat, false, 40, 40);
            RunModal(prompt, look);
        } else {
            CTrumpDlg prompt(m_table.get(), seat, 40, 40);
            RunModal(prompt, look);
        }
        return seen;
    }

    std::unique_ptr<CDialog> m_table;
};

TEST_F(PromptWidthTest, TheTitleBarHasRoomForTheSeatsNameAndTheControlsStayCentred) {
    g_strPlayerName[1] = std::string(kNameCharacters, 'x');
    g_strPlayerName[3] = "Dasko";
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // The room a title bar keeps for its icon and margins.
    const int room = 3 * title.height();
    for (bool bid : {true, false}) {
        // A long name, then shorter ones, in the one window the table keeps for the prompt.
        for (u32 seat : {2u, 3u, 4u, 2u, 1u}) {
            SCOPED_TRACE(testing::Message() << (bid ? "bid" : "trump") << " prompt of seat " << seat);
            const Seen seen = Open(bid, seat);
            const QString text = QString::fromStdString(seen.title);
            EXPECT_EQ(title.elidedText(text, Qt::ElideRight, seen.width - room), text) << seen.width;
            EXPECT_NEAR(seen.okCentre, seen.width / 2, 1);
            EXPECT_TRUE(seen.inside);
        }
    }
    // A short name makes a narrower prompt than a long one.
    EXPECT_LT(Open(true, 4).width, Open(true, 2).width);
}

}  // namespace
