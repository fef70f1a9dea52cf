/*
 * Checks the values the global settings start with, that ResetSettings brings them back, and how a
 * seat without a name is shown. The start values are copied into a constant before the tests run,
 * and both the start test and the reset test compare against that copy.
 */
#include <gtest/gtest.h>

#include "model/settings.h"

namespace {

// Read while the test program starts, before any test sets or resets a value.
struct StartValues {
    std::uint32_t players, gameType, sides;
    bool showAllCards, doubleShoots, anyComputerSeat;
};
const StartValues kAtStart{
    g_nPlayers,
    g_nGameType,
    g_nSides,
    g_bShowAllCards,
    g_bDoubleShoots,
    g_bComputerSeat[0] || g_bComputerSeat[1] || g_bComputerSeat[2] || g_bComputerSeat[3]};

class Settings : public testing::Test {
protected:
    void TearDown() override { ResetSettings(); }
};

// Looks at the copy and not at the live globals, so the result does not depend on which tests ran
// before.
TEST(SettingsAtStart, TheOptionsAreOffAndNothingIsChosenYet)
{
    EXPECT_FALSE(kAtStart.showAllCards);
    EXPECT_FALSE(kAtStart.doubleShoots);
    EXPECT_FALSE(kAtStart.anyComputerSeat);
    EXPECT_EQ(kAtStart.players, 0u);
    EXPECT_EQ(kAtStart.gameType, 0u);
    EXPECT_EQ(kAtStart.sides, 0u);
}

TEST_F(Settings, ResetPutsBackTheStartValues)
{
    // Every value differs from its start value, so a setting that the reset leaves out is noticed.
    g_nPlayers = 6;
    g_nGameType = 3;
    g_nSides = 2;
    g_strPlayerName[2] = "Ivo";
    g_strSideName[1] = "Us";
    g_bShowAllCards = true;
    g_bDoubleShoots = true;
    g_bComputerSeat[1] = true;
    ResetSettings();
    EXPECT_EQ(g_nPlayers, kAtStart.players);
    EXPECT_EQ(g_nGameType, kAtStart.gameType);
    EXPECT_EQ(g_nSides, kAtStart.sides);
    // Goes through all six entries, including those this test never wrote.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(g_strPlayerName[i].empty());
        EXPECT_TRUE(g_strSideName[i].empty());
    }
    EXPECT_EQ(g_bShowAllCards, kAtStart.showAllCards);
    EXPECT_EQ(g_bDoubleShoots, kAtStart.doubleShoots);
    for (bool computer : g_bComputerSeat)
        EXPECT_FALSE(computer);
}

TEST_F(Settings, DisplayNameFallsBackToTheSeatNumber)
{
    g_strPlayerName[0] = "Bexa";
    EXPECT_EQ(DisplayName(1), "\u2068Bexa\u2069");
    EXPECT_EQ(DisplayName(3), "Player 3");
    // Seats 0 and 7 lie outside the six names and must get the plain fallback.
    EXPECT_EQ(DisplayName(0), "Player 0");
    EXPECT_EQ(DisplayName(7), "Player 7");
}

}  // namespace
