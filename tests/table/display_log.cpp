// SPDX-License-Identifier: GPL-3.0-or-later
// The message log keeps every line of the game in order and shows the newest.
#include "model/format.h"
#include "table_fixture.h"
#include "toolkit/list_box_widget.h"

namespace {

class MessageLog : public TableFixture {};

TEST_F(MessageLog, KeepsEveryLineInOrderAndSelectsTheLast) {
    CTableDlg& table = OpenTable();
    for (int i = 1; i <= 200; ++i) {
        table.AddLogLine(Format("Line %d", i));
        ASSERT_EQ(table.m_lbLog.GetCurSel(), i - 1);
    }
    ASSERT_EQ(table.m_lbLog.GetCount(), 200);
    EXPECT_EQ(table.m_lbLog.GetText(0), "Line 1");
    EXPECT_EQ(table.m_lbLog.GetText(199), "Line 200");
}

TEST_F(MessageLog, ScrollsAcrossFiveHundredPixels) {
    CTableDlg& table = OpenTable();
    const auto* log = table.GetImpl().ControlAs<ListBoxWidget>(IDC_LOG);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->HorizontalExtent(), 500);
}

}  // namespace
