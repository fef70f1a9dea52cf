// SPDX-License-Identifier: GPL-3.0-or-later
// What the name prompt keeps of a typed name, and how a name is isolated for showing.
#include <gtest/gtest.h>

#include <string>

#include "model/name_text.h"
#include "model/settings.h"

namespace {

TEST(NameText, ControlsAndLineBreaksBecomeSpacesAndEverythingElseStays)
{
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"plain", "Ann", "Ann"},
        {"tab, newline, return", "A\tB\nC\rD", "A B C D"},
        {"NUL and escape", "A\0B\x1B"s, "A B "},
        {"DEL",
         "A\x7F"
         "B",
         "A B"},
        {"C1: next line and the last C1",
         "A\xC2\x85"
         "B\xC2\x9F",
         "A B "},
        {"line and paragraph separators",
         "A\xE2\x80\xA8"
         "B\xE2\x80\xA9"
         "C",
         "A B C"},
        {"letters beside the C1 range stay", "Zo\xC3\xAB \xC2\xA0\xC2\xA9",
         "Zo\xC3\xAB \xC2\xA0\xC2\xA9"},
        {"direction marks stay: isolation keeps them in",
         "\xE2\x80\xAE"
         "abc\xE2\x80\x8F",
         "\xE2\x80\xAE"
         "abc\xE2\x80\x8F"},
        {"other punctuation in U+2000..",
         "A\xE2\x80\x94"
         "B\xE2\x80\xA6",
         "A\xE2\x80\x94"
         "B\xE2\x80\xA6"},
        {"a control at the very end", "Ann\n", "Ann "},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithControlsAsSpaces(c.typed), c.kept);
    }
}

TEST(NameText, ADisplayNameIsIsolatedAndTheSeatNumberIsNot)
{
    ResetSettings();
    g_strPlayerName[1] =
        "\xE2\x80\xAE"
        "Kesta";  // right-to-left override first
    EXPECT_EQ(DisplayName(2),
              "\xE2\x81\xA8\xE2\x80\xAE"
              "Kesta\xE2\x81\xA9");
    EXPECT_EQ(DisplayName(1), "Player 1");
    ResetSettings();
}

}  // namespace
