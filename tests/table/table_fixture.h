#pragma once
// A table window opened offscreen on the manual clock: its set-up arms the deal timer, and
// nothing fires until a test advances the clock. Message boxes are recorded, not shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"
#include "toolkit/test_seams.h"

// One letter per seat 1..6 for the frame colours a repaint would use now: G green, g light grey,
// . the default colours.
inline std::string FrameLetters(CTableDlg& table) {
    std::string seen;
    for (std::uint32_t seat = 1; seat <= 6; ++seat) {
        Rgb colour;
        if (!table.QueryCtlColor(PanelFrameId(seat), colour)) {
            seen += '.';
        } else if (colour == Rgb{0, 255, 0}) {
            seen += 'G';
        } else if (colour == Rgb{240, 240, 240}) {
            seen += 'g';
        } else {
            seen += '?';
        }
    }
    return seen;
}

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ManualClock::Install();
        SetMessageBoxRecorder([this](const std::string& text, const std::string&) { m_messages.push_back(text); });
        ResetSettings();
        g_nPlayers = 4;
        g_nGameType = 2;
        g_nSides = 2;
    }

    void TearDown() override {
        m_table.reset();
        SetMessageBoxRecorder(nullptr);
        ManualClock::Uninstall();
        ResetSettings();
    }

    // Opens a table with the settings as they stand now.
    CTableDlg& OpenTable() {
        m_table = std::make_unique<CTableDlg>();
        EXPECT_TRUE(m_table->Create());
        return *m_table;
    }

    std::unique_ptr<CTableDlg> m_table;
    std::vector<std::string> m_messages;
};
