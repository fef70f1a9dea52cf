// SPDX-License-Identifier: GPL-3.0-or-later
// Template 129: every control of the table with its kind, text and style, and the fan of cards
// in each panel.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "res/templates.h"
#include "table/control_ids.h"

namespace {

// Checks the table's dialog template as plain data, before any window is made from it. SetUp finds
// the template and indexes its controls by id, and the tests then look controls up through Control
// and ExpectControl, with ids computed from seat and slot. The index holds pointers into the
// template's own control list, so it copies nothing and relies on that list staying in place.
// Lookup failures are recorded without stopping, so one run reports every mismatch.
class TableTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmpl = FindDialogTemplate(IDD_TABLE);
        // A fatal failure here also keeps the test body from running, so the tests may use m_tmpl
        // without checking it.
        ASSERT_NE(m_tmpl, nullptr);
        for (const ControlDef& c : m_tmpl->controls) {
            // Controls whose id is zero or below stay out of the index: no test can look them up,
            // and they may share an id without counting as duplicates.
            if (c.id > 0) {
                EXPECT_EQ(m_byId.count(c.id), 0u) << "duplicate id " << c.id;
                m_byId[c.id] = &c;
            }
        }
    }

    const ControlDef& Control(int id) {
        static const ControlDef missing{0, ControlKind::Static, "", 0, 0, 0, 0, kNone, 0};
        const auto it = m_byId.find(id);
        EXPECT_NE(it, m_byId.end()) << "no control " << id;
        return it == m_byId.end() ? missing : *it->second;
    }

    void ExpectControl(int id, ControlKind kind, const std::string& text, u32 style = kNone) {
        const ControlDef& c = Control(id);
        EXPECT_EQ(c.kind, kind) << id;
        EXPECT_EQ(std::string(c.text), text) << id;
        // Only the bits asked for must be set; extra bits pass. A style that must be absent needs
        // a check of its own, as kSorted has for the log.
        EXPECT_EQ(c.style & style, style) << id;
    }

    const DialogTemplate* m_tmpl = nullptr;
    std::map<int, const ControlDef*> m_byId;
};

TEST_F(TableTemplate, WindowAndSharedControls) {
    EXPECT_STREQ(m_tmpl->caption, "Marl");
    // Dialog units scale with the dialog's font, so another face or size would resize the whole
    // window even with cx and cy unchanged.
    EXPECT_STREQ(m_tmpl->fontFace, "Arial");
    EXPECT_EQ(m_tmpl->fontPoints, 14);
    EXPECT_EQ(m_tmpl->cx, 456);
    EXPECT_EQ(m_tmpl->cy, 253);
    ExpectControl(IDC_PLAY_AREA, ControlKind::Frame, "");
    ExpectControl(IDC_KITTY_FRAME, ControlKind::GroupBox, "Kitty");
    ExpectControl(IDC_SCORES, ControlKind::ListView, "");
    ExpectControl(IDC_LOG, ControlKind::ListBox, "", kVScroll | kHScroll);
    EXPECT_EQ(Control(IDC_LOG).style & kSorted, 0u);
    ExpectControl(ID_DIALOG_OK, ControlKind::PushButton, "&Close", kDefault);
    for (u32 slot = 1; slot <= 3; ++slot) {
        ExpectControl(CardPictureId(0, slot), ControlKind::Picture, "");
        EXPECT_EQ(Control(CardPictureId(0, slot)).resource, IDB_CARD_BLANK);
        ExpectControl(KeepBoxId(0, slot), ControlKind::CheckBox, "");
        ExpectControl(KeepLabelId(0, slot), ControlKind::Static, "Keep");
    }
    // Places the window's layout is built around.
    const ControlDef& scores = Control(IDC_SCORES);
    // Comparing whole arrays makes a failure print all four numbers at once. The list ends at y 13
    // + 129 = 142, the same line as the kitty frame below, 87 + 55.
    EXPECT_EQ((std::array<int, 4>{scores.x, scores.y, scores.cx, scores.cy}), (std::array<int, 4>{338, 13, 111, 129}));
    const ControlDef& kitty = Control(IDC_KITTY_FRAME);
    EXPECT_EQ((std::array<int, 4>{kitty.x, kitty.y, kitty.cx, kitty.cy}), (std::array<int, 4>{140, 87, 64, 55}));
}

TEST_F(TableTemplate, EverySeatHasItsControlsByRole) {
    for (u32 seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        ExpectControl(PanelFrameId(seat), ControlKind::GroupBox, "Player " + std::to_string(seat));
        for (u32 slot = 1; slot <= 5; ++slot) {
            ExpectControl(CardPictureId(seat, slot), ControlKind::Picture, "");
            EXPECT_EQ(Control(CardPictureId(seat, slot)).resource, IDB_CARD_BLANK);
            ExpectControl(KeepBoxId(seat, slot), ControlKind::CheckBox, "");
            ExpectControl(KeepLabelId(seat, slot), ControlKind::Static, "Keep");
        }
        ExpectControl(ActionButtonId(seat), ControlKind::OwnerDrawButton, "&Discard");
        for (int box : {BidBoxId(seat), DrawBoxId(seat), TricksBoxId(seat)}) {
            ExpectControl(box, ControlKind::Edit, "", kReadOnly | kCentre | kBorder);
        }
        ExpectControl(PlayedCardId(seat), ControlKind::Picture, "");
        // The three labels are the panel's ids that no role maps to.
        std::multiset<std::string> labels;
        // The "Keep" captions are Static too and are dropped by their text. A multiset ignores the
        // order of the ids but still fails on a label that appears twice, and an id missing from
        // the template adds an empty text, which fails as well.
        for (int id : PanelControlIds(seat)) {
            const ControlDef& c = Control(id);
            if (c.kind == ControlKind::Static && std::string(c.text) != "Keep") labels.insert(c.text);
        }
        EXPECT_EQ(labels, (std::multiset<std::string>{"Bid", "Draw", "Tricks"}));
    }
}

// The fan of cards in dialog units; how the panel looks on screen is checked in display_layout.cpp.
TEST_F(TableTemplate, CardsFanAcrossThePanelWithTheirKeepBoxesBelow) {
    for (u32 seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const ControlDef& firstPicture = Control(CardPictureId(seat, 1));
        for (u32 slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(Control(CardPictureId(seat, slot)).y, firstPicture.y);
            // Slots 1 to 5 start 0, 19, 38, 57 and 76 units right of the first card. The cast
            // keeps the sum signed, since slot is unsigned.
            EXPECT_EQ(Control(CardPictureId(seat, slot)).x, firstPicture.x + 19 * static_cast<int>(slot - 1));
            // The 29 units run from the top edge of the pictures, not from their bottom.
            EXPECT_EQ(Control(KeepBoxId(seat, slot)).y, firstPicture.y + 29);
        }
    }
}

}  // namespace
