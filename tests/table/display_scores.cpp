// SPDX-License-Identifier: GPL-3.0-or-later
// The score list: its columns and side names for each game type, the tally and score texts.
#include <array>
#include <string>
#include <vector>

#include "model/partners_game.h"
#include "shown_names.h"
#include "table_fixture.h"
#include "test_support.h"

namespace {

TEST(ScoreText, NegativeValuesInParentheses) {
    // Zero takes no parentheses. INT32_MIN is the edge case: its magnitude, 2147483648, does not
    // fit in an i32, so negating the value in that type would overflow.
    const struct {
        i32 value;
        const char* text;
    } cases[] = {{25, "25"}, {0, "0"}, {90, "90"}, {-5, "(5)"}, {-20, "(20)"}, {INT32_MIN, "(2147483648)"}};
    for (const auto& c : cases) EXPECT_EQ(CTableDlg::ScoreText(c.value), c.text) << c.value;
}

// Rows are filled by position, the first string going to the NamedCase base, so reordering the
// members would change what every row means.
struct SideCase : NamedCase {
    u32 players, gameType;
    std::array<const char*, 6> names;  // seats 1..6, "" unnamed
    std::vector<std::string> titles;   // names in brackets, see Shown
    int width;                         // of every column, in pixels
};

class SideNames : public TableFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideNames, ColumnsAreTitledWithTheSideNames) {
    const SideCase& c = GetParam();
    g_nPlayers = c.players;
    g_nGameType = c.gameType;
    // The game type is the number of players on a side: 6 players with type 2 make 3 sides, and
    // with type 1 they make 6.
    g_nSides = c.players / c.gameType;
    for (std::size_t seat = 0; seat < 6; ++seat) g_strPlayerName[seat] = c.names[seat];
    CTableDlg& table = OpenTable();

    // The loop below looks up columns by the index of the expected title, so a wrong column count
    // stops the test here.
    ASSERT_EQ(table.m_lcScores.GetColumnCount(), static_cast<int>(c.titles.size()));
    for (std::size_t side = 0; side < c.titles.size(); ++side) {
        EXPECT_EQ(table.m_lcScores.GetColumnTitle(static_cast<int>(side)), Shown(c.titles[side])) << side;
        // The global side name must carry the same text as the column title, trailing space
        // included.
        EXPECT_EQ(g_strSideName[side], Shown(c.titles[side])) << side;
        // A title cut off by its column is whole in the tooltip and for screen readers.
        EXPECT_EQ(table.m_lcScores.GetColumnFullTitle(static_cast<int>(side)), Shown(c.titles[side])) << side;
        EXPECT_EQ(table.m_lcScores.GetColumnWidth(static_cast<int>(side)), c.width);
        EXPECT_EQ(table.m_lcScores.GetItemText(0, static_cast<int>(side)), "");
    }
    EXPECT_EQ(table.m_lcScores.GetItemCount(), 1);
}

const std::array<const char*, 6> kNoNames{"", "", "", "", "", ""};
const std::array<const char*, 6> kSixNames{"Bexa", "Corvella", "Dasko", "Elbin", "Fenna", "Gisla"};

// Partners sit as many seats apart as there are sides: with two sides, seats 1, 3 and 5 play
// together; with three, seats 1 and 4. One unnamed partner turns the whole side into "Team 1 ", as
// in pairs_seat3_unnamed. Titles of sides with partners end in a space, those of single players do
// not. The widths share 300 pixels evenly: 150 for two columns, 100 for three, 75 for four and 50
// for six.
INSTANTIATE_TEST_SUITE_P(
    GameTypes, SideNames,
    ::testing::Values(
        SideCase{"pairs_named", 4, 2, kSixNames, {"[Bexa] & [Dasko] ", "[Corvella] & [Elbin] "}, 150},
        SideCase{"pairs_seat3_unnamed",
                 4,
                 2,
                 {"Bexa", "Corvella", "", "Elbin", "", ""},
                 {"Team 1 ", "[Corvella] & [Elbin] "},
                 150},
        SideCase{"pairs_unnamed", 4, 2, kNoNames, {"Team 1 ", "Team 2 "}, 150},
        // Three pairs of partners sitting opposite: 1 and 4, 2 and 5, 3 and 6.
        SideCase{
            "three_pairs", 6, 2, kSixNames, {"[Bexa] & [Elbin] ", "[Corvella] & [Fenna] ", "[Dasko] & [Gisla] "}, 100},
        SideCase{"cutthroat_unnamed", 4, 1, kNoNames, {"Player 1", "Player 2", "Player 3", "Player 4"}, 75},
        SideCase{
            "cutthroat_six", 6, 1, kSixNames, {"[Bexa]", "[Corvella]", "[Dasko]", "[Elbin]", "[Fenna]", "[Gisla]"}, 50},
        SideCase{"cutthroat_two", 2, 1, {"Bexa", "", "", "", "", ""}, {"[Bexa]", "Player 2"}, 150},
        SideCase{
            "threes_named", 6, 3, kSixNames, {"[Bexa] & [Dasko] & [Fenna] ", "[Corvella] & [Elbin] & [Gisla] "}, 150},
        SideCase{"threes_one_unnamed",
                 6,
                 3,
                 {"Bexa", "Corvella", "Dasko", "Elbin", "", "Gisla"},
                 {"Team 1 ", "[Corvella] & [Elbin] & [Gisla] "},
                 150}),
    CaseName());

class Tally : public TableFixture {};

TEST_F(Tally, ThirtiesThenSetsForTheModelsTwoSidesOnly) {
    CTableDlg& table = OpenTable();
    CPartnersGame& game = EngineTestAccess::Model(table.Engine());
    EXPECT_EQ(table.TallyText(0), "");
    // Two thirties and one set give "TTS": one T for each thirty, then one S for each set. Side 1
    // has sets only, so its text starts straight with S.
    game.m_nThirties[0] = 2;
    game.m_nSets[0] = 1;
    game.m_nSets[1] = 3;
    EXPECT_EQ(table.TallyText(0), "TTS");
    EXPECT_EQ(table.TallyText(1), "SSS");
    // Sides 2 and 5 can exist in the score list, but the model counts for two sides only, so their
    // tally must come back empty.
    EXPECT_EQ(table.TallyText(2), "");
    EXPECT_EQ(table.TallyText(5), "");
}

}  // namespace
