// SPDX-License-Identifier: GPL-3.0-or-later
// The translation call as the layers above the toolkit use it, with no translation loaded: the
// English text, its numbered arguments filled wherever they stand, and the count of a plural.
#include <gtest/gtest.h>

#include "toolkit/test_seams.h"
#include "toolkit/translate.h"

namespace {

struct ArgumentCase {
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

// Each Arg fills the lowest-numbered argument left, so a translator's order is the one shown.
TEST(TranslateTest, ArgumentsFillTheirNumbersInAnyOrder) {
    EnsureTestApplication();
    const ArgumentCase cases[] = {
        {"Player %1 name", {"5"}, "Player 5 name"},
        {"%2 takes the trick from %1", {"Bexa", "Orrin"}, "Orrin takes the trick from Bexa"},
        {"%1 bid %2", {"%2", "20"}, "%2 bid 20"},  // a name as typed is never read for arguments
        {"%1 of %12", {"a", "b"}, "a of b"},
        {"No argument", {}, "No argument"},
    };
    for (const ArgumentCase& c : cases) {
        TrText text = Tr("Test", c.text);
        for (const std::string& value : c.values) text.Arg(value);
        EXPECT_EQ(text.Str(), c.filled) << c.text;
    }
    EXPECT_EQ(Tr("Test", "Seat %1 of %2").Arg(3).Arg(4).Str(), "Seat 3 of 4");
}

TEST(TranslateTest, CountFillsPercentN) {
    EnsureTestApplication();
    EXPECT_EQ(TrCount("Test", "%n game(s)", nullptr, 1).Str(), "1 game(s)");
    EXPECT_EQ(TrCount("Test", "%n game(s) for %1", nullptr, 12).Arg("Bexa").Str(), "12 game(s) for Bexa");
    EXPECT_EQ(Tr("Test", "100% sure").Str(), "100% sure");  // a plain text keeps its percent signs
}

}  // namespace
