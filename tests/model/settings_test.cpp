#include <gtest/gtest.h>

#include "model/settings.h"

namespace {

class Settings : public testing::Test {
protected:
    void TearDown() override { ResetSettings(); }
};

TEST_F(Settings, ResetPutsBackTheStartValues)
{
    g_nPlayers = 6;
    g_nGameType = 3;
    g_nSides = 2;
    g_strPlayerName[2] = "Ivo";
    g_strSideName[1] = "Us";
    g_bShowAllCards = true;
    g_bDoubleShoots = true;
    ResetSettings();
    EXPECT_EQ(g_nPlayers, 0u);
    EXPECT_EQ(g_nGameType, 0u);
    EXPECT_EQ(g_nSides, 0u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(g_strPlayerName[i].empty());
        EXPECT_TRUE(g_strSideName[i].empty());
    }
    EXPECT_FALSE(g_bShowAllCards);
    EXPECT_FALSE(g_bDoubleShoots);
}

TEST_F(Settings, DisplayNameFallsBackToTheSeatNumber)
{
    g_strPlayerName[0] = "Bexa";
    EXPECT_EQ(DisplayName(1), "\u2068Bexa\u2069");
    EXPECT_EQ(DisplayName(3), "Player 3");
    EXPECT_EQ(DisplayName(0), "Player 0");
    EXPECT_EQ(DisplayName(7), "Player 7");
}

TEST_F(Settings, NameTables)
{
    const char* types[] = {"Cutthroat", "Teams of 2", "Teams of 3"};
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(g_strGameTypeName[i], types[i]);
    const char* names[] = {"Bexa",  "Corvella", "Dasko", "Elbin", "Fenna",  "Gisla",
                           "Hobb",  "Ivo",      "Jory",  "Kesta", "Lunet",  "Mirra",
                           "Nodd",  "Orvel",    "Pask",  "Quenna", "Rusk", "Sevrin"};
    for (int i = 0; i < 18; ++i)
        EXPECT_STREQ(g_strDefaultName[i], names[i]);
}

}  // namespace
