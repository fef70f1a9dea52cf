// SPDX-License-Identifier: GPL-3.0-or-later
// How a freshly opened table looks for each number of players, and the names screen readers use.
#include "res/resource_ids.h"
#include "shown_names.h"
#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

// One row pairs a player count with the seats expected to have a panel. Seat n reads character n -
// 1, so {3, "xxx---"} expects panels at seats 1 to 3 and none at 4 to 6. The test indexes all six
// characters, so a row needs a string of full length.
struct AppearanceCase {
    u32 players;
    const char* panels;  // seats 1..6: 'x' shown, '-' hidden
};

class InitialAppearance : public TableFixture, public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(InitialAppearance, TheSeatsThatPlayHavePanelsTheOthersNone) {
    // These globals have to be in place before OpenTable, because the checks read the table just
    // as it stands after opening. Game type 1 makes each seat its own side, hence as many sides as
    // players.
    g_nPlayers = GetParam().players;
    g_nGameType = 1;
    g_nSides = g_nPlayers;
    CTableDlg& table = OpenTable();
    for (u32 seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const bool shown = GetParam().panels[seat - 1] == 'x';
        // For a seat that does not play, the frame and the first card are the only controls
        // checked; the rest of the loop body applies to playing seats.
        EXPECT_EQ(table.IsControlShown(PanelFrameId(seat)), shown);
        EXPECT_EQ(table.IsControlShown(CardPictureId(seat, 1)), shown);
        if (!shown) continue;
        for (u32 slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(table.GetPictureBitmap(CardPictureId(seat, slot)), IDB_CARD_BLANK);
            EXPECT_FALSE(table.IsControlShown(KeepBoxId(seat, slot)));
            EXPECT_FALSE(table.IsControlShown(KeepLabelId(seat, slot)));
            EXPECT_FALSE(table.IsDlgButtonChecked(KeepBoxId(seat, slot)));
        }
        EXPECT_FALSE(table.IsControlShown(ActionButtonId(seat)));
        // These three boxes are visible from the start but empty, whereas the action button and
        // the keep boxes are expected to be hidden.
        for (int box : {BidBoxId(seat), DrawBoxId(seat), TricksBoxId(seat)}) {
            EXPECT_TRUE(table.IsControlShown(box));
            EXPECT_EQ(table.GetDlgItemText(box), "");
        }
        EXPECT_FALSE(table.IsControlShown(PlayedCardId(seat)));
    }
    // Seat 0 is the kitty. It has three slots instead of five and is expected for every player
    // count, so it is checked outside the seat loop.
    for (u32 slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(table.IsControlShown(CardPictureId(0, slot)));
        EXPECT_EQ(table.GetPictureBitmap(CardPictureId(0, slot)), IDB_CARD_BLANK);
        EXPECT_FALSE(table.IsControlShown(KeepBoxId(0, slot)));
        EXPECT_FALSE(table.IsDlgButtonChecked(KeepBoxId(0, slot)));
    }
    EXPECT_TRUE(table.IsControlShown(IDC_KITTY_FRAME));
    EXPECT_EQ(table.m_lbLog.GetCount(), 0);
    // The score list opens with one row already in it, although the log is still empty.
    EXPECT_EQ(table.m_lcScores.GetItemCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Players, InitialAppearance,
                         ::testing::Values(AppearanceCase{2, "xx----"}, AppearanceCase{3, "xxx---"},
                                           AppearanceCase{4, "xxxx--"}, AppearanceCase{5, "xxxxx-"},
                                           AppearanceCase{6, "xxxxxx"}),
                         [](const ::testing::TestParamInfo<AppearanceCase>& info) {
                             // The suffix is built from the player count, as in "3Players", so two
                             // rows with the same count would clash.
                             return std::to_string(info.param.players) + "Players";
                         });

class SeatNames : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        g_nPlayers = 6;
        g_nGameType = 3;
        g_nSides = 2;
        // The array counts from zero: index 0 names seat 1 and index 4 names seat 5. The tests
        // expect the numbered fallback for seats 2, 3, 4 and 6.
        g_strPlayerName[0] = "Bexa";
        g_strPlayerName[4] = "Fenna";
        OpenTable();
    }
};

TEST_F(SeatNames, FrameCaptionsShowPlayerNamesOrTheSeatNumber) {
    EXPECT_EQ(m_table->GetDlgItemText(PanelFrameId(1)), Shown("[Bexa]"));
    EXPECT_EQ(m_table->GetDlgItemText(PanelFrameId(2)), "Player 2");
    EXPECT_EQ(m_table->GetDlgItemText(PanelFrameId(5)), Shown("[Fenna]"));
    EXPECT_EQ(m_table->GetDlgItemText(PanelFrameId(6)), "Player 6");
}

TEST_F(SeatNames, SeatControlsAreNamedBySeatAndRole) {
    // A kitty keep box is named without any player. A frame gives the seat number as well as the
    // name, so an unnamed seat reads "Seat 6, Player 6".
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {KeepBoxId(2, 3), "Keep card 3, Player 2"},
        {KeepBoxId(1, 1), "Keep card 1, [Bexa]"},
        {KeepBoxId(0, 2), "Keep kitty card 2"},
        {ActionButtonId(4), "Discard, Player 4"},
        {BidBoxId(1), "Bid, [Bexa]"},
        {DrawBoxId(5), "Cards drawn, [Fenna]"},
        {TricksBoxId(3), "Tricks, Player 3"},
        {PanelFrameId(1), "Seat 1, [Bexa]"},
        {PanelFrameId(6), "Seat 6, Player 6"},
    };
    for (const auto& c : cases) EXPECT_EQ(m_table->GetAccessibleName(c.id), Shown(c.name)) << c.id;
}

}  // namespace
