// SPDX-License-Identifier: GPL-3.0-or-later
// The table as laid out on screen: within each seat panel the cards, the keep boxes and the line
// of boxes do not cover one another, and the trick area stays clear of the panels.
#include <algorithm>
#include <string>
#include <vector>

#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class ScreenLayout : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        g_nPlayers = 6;
        g_nGameType = 1;
        g_nSides = 6;
        OpenTable();
        for (u32 seat = 1; seat <= 6; ++seat) {
            m_table->ShowSeatControls(seat, true);
            m_table->ShowPlayedCard(seat, true);
        }
    }
    CRect Rect(int id) const { return m_table->GetControlScreenRect(id); }
};

// Every control of the panel but the frame and the trick picture (which sits outside),
// the Bid, Draw and Tricks labels included; only the card pictures fan over one another.
TEST_F(ScreenLayout, SeatControlsStayInTheirPanelWithoutCoveringEachOther) {
    for (u32 seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const CRect frame = Rect(PanelFrameId(seat));
        const std::vector<int> pictures = SeatControlIds(seat, kCardPictures);
        std::vector<int> contents;
        for (int id : PanelControlIds(seat)) {
            if (id != PanelFrameId(seat) && id != PlayedCardId(seat)) contents.push_back(id);
        }
        ASSERT_EQ(contents.size(), 22u);
        auto isPicture = [&](int id) { return std::count(pictures.begin(), pictures.end(), id) != 0; };
        for (std::size_t i = 0; i < contents.size(); ++i) {
            EXPECT_TRUE(Inside(Rect(contents[i]), frame)) << contents[i];
            for (std::size_t j = i + 1; j < contents.size(); ++j) {
                if (isPicture(contents[i]) && isPicture(contents[j])) continue;
                EXPECT_FALSE(Overlap(Rect(contents[i]), Rect(contents[j]))) << contents[i] << " and " << contents[j];
            }
        }
    }
}

// The trick cards sit between the panels: clear of one another and of every panel's contents.
TEST_F(ScreenLayout, TrickPicturesClearOfEachOtherAndOfThePanels) {
    for (u32 seat = 1; seat <= 6; ++seat) {
        const CRect trick = Rect(PlayedCardId(seat));
        for (u32 other = 1; other <= 6; ++other) {
            for (int id : PanelControlIds(other)) {
                if (id == PanelFrameId(other) || (other == seat && id == PlayedCardId(seat))) continue;
                EXPECT_FALSE(Overlap(trick, Rect(id))) << "trick card " << seat << " on " << id;
            }
        }
    }
}

TEST_F(ScreenLayout, CardsShowAtTheirOwnSize) {
    for (int id : {CardPictureId(1, 1), CardPictureId(0, 2), PlayedCardId(3)}) {
        EXPECT_EQ(Rect(id).Width(), 52) << id;
        EXPECT_EQ(Rect(id).Height(), 75) << id;
    }
}

}  // namespace
