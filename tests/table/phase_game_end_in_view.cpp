// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game stays in view: the score list scrolls to its newest row, and the log's
// scroll range reaches across its longest line, however long the sides' names are - in each of
// the styles Qt itself ships, whose frames and bars differ in size.
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>

#include "phase_fixture.h"
#include "shown_names.h"
#include "toolkit/list_box_widget.h"

namespace {

class GameEndInView : public PhaseFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PhaseFixture::SetUp();
        m_style = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(GetParam()));
    }
    void TearDown() override {
        PhaseFixture::TearDown();
        QApplication::setStyle(QStyleFactory::create(m_style));
    }
    QString m_style;
};

TEST_P(GameEndInView, NewestScoreRowAndLongestLogLineCanBeSeen) {
    const std::string longName(300, 'W');
    g_strPlayerName[0] = longName;
    g_strPlayerName[2] = "Dasko";
    StackSuitedHands();
    ScriptBids({});
    ScriptTrumps(3);
    OpenTable();
    // Twenty hands already played, and both sides one hand from the end.
    for (int row = 1; row <= 20; ++row) m_table->m_lcScores.InsertItem(row, "0 - 0");
    Game().m_nHandsPlayed = 20;
    Partners().m_nScore[0] = 100;
    Partners().m_nScore[1] = 100;
    EverybodyKeeps();
    PlayRestOfHand();
    ASSERT_TRUE(Game().m_bGameOver);
    QCoreApplication::processEvents();  // the layouts due, as the event loop runs them

    auto* scores = m_table->GetImpl().ControlAs<QTableWidget>(IDC_SCORES);
    ASSERT_EQ(scores->rowCount(), 22);
    const QRect newest = scores->visualRect(scores->model()->index(21, 0));
    EXPECT_TRUE(scores->viewport()->rect().contains(newest)) << "the last hand's row is out of view";

    const auto* log = m_table->GetImpl().ControlAs<ListBoxWidget>(IDC_LOG);
    const std::string cutName = std::string(39, 'W') + "\u2026";  // the 40 characters a name shows at most
    const std::string longest = Shown("Winners are [" + cutName + "] & [Dasko] !!");
    ASSERT_TRUE(LogHas(longest));
    const int width = QFontMetrics(log->font()).horizontalAdvance(QString::fromStdString(longest));
    EXPECT_GE(log->horizontalScrollBar()->maximum() + log->viewport()->width(), width)
        << "the end of the longest line is out of reach";
    EXPECT_EQ(m_table->m_lbLog.GetCurSel(), m_table->m_lbLog.GetCount() - 1) << "the newest line is selected";
}

INSTANTIATE_TEST_SUITE_P(Styles, GameEndInView, ::testing::Values("Fusion", "Windows"));

}  // namespace
