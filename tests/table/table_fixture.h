// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table window opened offscreen on the manual clock: its set-up arms the deal timer, and
// nothing fires until a test advances the clock. Message boxes are recorded, not shown; the
// settings start from their defaults with four players in two teams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_test_access.h"
#include "model/settings.h"
#include "seam_fixture.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"
#include "toolkit/app.h"

// One letter per seat 1..6 for the frame colours a repaint would use now: G green, g light grey,
// . the default colours.
inline std::string FrameLetters(CTableDlg& table) {
    std::string seen;
    for (u32 seat = 1; seat <= 6; ++seat) {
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

// Every id of a seat's controls in the roles asked for, slot by slot where a role has slots.
enum SeatRole : unsigned {
    kCardPictures = 1,
    kKeepBoxes = 2,
    kKeepLabels = 4,
    kActionButton = 8,
    kLineOfBoxes = 16,  // Bid, Draw and Tricks
    kTrickPicture = 32,
    kPanelFrame = 64,
    kControlsBlock = kKeepBoxes | kKeepLabels | kActionButton,
    kEveryRole = 127,
};

inline std::vector<int> SeatControlIds(u32 seat, unsigned roles) {
    std::vector<int> ids;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (roles & kCardPictures) ids.push_back(CardPictureId(seat, slot));
        if (roles & kKeepBoxes) ids.push_back(KeepBoxId(seat, slot));
        if (roles & kKeepLabels) ids.push_back(KeepLabelId(seat, slot));
    }
    if (roles & kActionButton) ids.push_back(ActionButtonId(seat));
    if (roles & kLineOfBoxes) ids.insert(ids.end(), {BidBoxId(seat), DrawBoxId(seat), TricksBoxId(seat)});
    if (roles & kTrickPicture) ids.push_back(PlayedCardId(seat));
    if (roles & kPanelFrame) ids.push_back(PanelFrameId(seat));
    return ids;
}

// The table's hand is in its play: from the first lead to the next deal, or to the game's end.
inline bool InPlay(const CTableDlg& table) {
    const TablePhase phase = table.CurrentPhase();
    return phase == TablePhase::Playing || phase == TablePhase::GameOver;
}

class TableFixture : public SeamTest {
protected:
    void SetUp() override {
        SeamTest::SetUp();
        ResetSettings();
        g_nPlayers = 4;
        g_nGameType = 2;
        g_nSides = 2;
    }

    void TearDown() override {
        m_table.reset();
        SeamTest::TearDown();
        ResetSettings();
    }

    // Opens a table with the settings as they stand now.
    CTableDlg& OpenTable() {
        m_table = std::make_unique<CTableDlg>();
        EXPECT_TRUE(m_table->Create());
        return *m_table;
    }

    // The texts of the message boxes shown so far, each checked to carry the program's name.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const ShownMessage& message : m_messages) {
            EXPECT_EQ(message.caption, AppName()) << message.text;
            texts.push_back(message.text);
        }
        return texts;
    }

    std::unique_ptr<CTableDlg> m_table;
};
