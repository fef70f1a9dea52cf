// SPDX-License-Identifier: GPL-3.0-or-later
// Five and six seats at the table: every seat plays from its own panel, and with six the stock
// runs short, so a discard asking for more than is left is refused with a message.
#include "phase_fixture.h"

namespace {

class LargerTableTest : public PhaseFixture {
protected:
    void SetUp() override {
        PhaseFixture::SetUp();
        g_nPlayers = 6;
        g_nGameType = 1;
        g_nSides = 6;
        ScriptBids({});  // everybody passes: seat 1, the dealer, is bagged
        ScriptTrumps(0);
        OpenTable();
        RunUntilWaiting();
    }

    u32 Turn() const { return m_table->Engine().Turn(); }

    // The seat on turn keeps its first `kept` cards.
    void Keep(u32 kept) {
        std::string names;
        for (u32 slot = 0; slot < kept; ++slot) names += CardText(Game().m_nHand[Turn() - 1][slot]) + " ";
        Discard(names);
    }
};

TEST_F(LargerTableTest, ADiscardBeyondTheStockIsRefusedWithAMessageAndOneAtItsEdgeIsTaken) {
    for (u32 seat : {6u, 5u, 4u, 3u}) {
        ASSERT_EQ(Turn(), seat);
        EXPECT_FALSE(LogHas(std::to_string(19 - 4 * (6 - seat)) + " cards left to draw"));
        Keep(1);
        RunUntilWaiting();
    }
    ASSERT_EQ(Turn(), 2u);
    EXPECT_EQ(Log().back(), "3 cards left to draw");
    Keep(1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Only 3 cards left to draw"}));
    EXPECT_EQ(Turn(), 2u);
    EXPECT_TRUE(m_table->IsControlShown(ActionButtonId(2)));
    Keep(2);
    RunUntilWaiting();
    ASSERT_EQ(Turn(), 1u);
    EXPECT_EQ(Log().back(), "0 cards left to draw");
    Keep(4);
    EXPECT_EQ(MessageTexts().back(), "Only 0 cards left to draw");
    KeepEverything();
    RunUntilWaiting();
    ASSERT_TRUE(InPlay(*m_table));
    EXPECT_EQ(m_table->Engine().Cards().CardsOut(), 52u);
    for (u32 seat = 1; seat <= 6; ++seat) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            EXPECT_TRUE(IsCard(Game().m_nHand[seat - 1][slot - 1])) << seat;
            EXPECT_NE(m_table->GetPictureBitmap(CardPictureId(seat, slot)), IDB_CARD_BLANK) << seat;
        }
    }
}

struct Layout : NamedCase {
    u32 players;
    u32 gameType;
};

class LayoutScreenshots : public PhaseFixture, public ::testing::WithParamInterface<Layout> {};

// Each launcher layout at its first discard: the seat after the dealer has its boxes and button,
// and a picture is written for a person to look at.
TEST_P(LayoutScreenshots, TheFirstDiscardTurnIsOfferedAtTheSeatAfterTheDealer) {
    g_nPlayers = GetParam().players;
    g_nGameType = GetParam().gameType;
    g_nSides = g_nPlayers / g_nGameType;
    ScriptBids({});
    ScriptTrumps(0);
    OpenTable();
    RunUntilWaiting();
    const u32 first = g_nPlayers;  // after dealer 1 comes the highest seat
    ASSERT_EQ(m_table->Engine().Turn(), first);
    EXPECT_TRUE(m_table->IsControlShown(ActionButtonId(first)));
    EXPECT_EQ(m_table->m_lcScores.GetColumnCount(), static_cast<int>(g_nSides));
    ExpectScreenshot(*m_table, std::string("phase_layout_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutScreenshots,
                         ::testing::Values(Layout{{"cutthroat_2"}, 2, 1}, Layout{{"cutthroat_3"}, 3, 1},
                                           Layout{{"cutthroat_5"}, 5, 1}, Layout{{"cutthroat_6"}, 6, 1},
                                           Layout{{"teams_of_2_6"}, 6, 2}, Layout{{"teams_of_3"}, 6, 3}),
                         CaseName());

}  // namespace
