// SPDX-License-Identifier: GPL-3.0-or-later
// What the name prompt keeps of a typed name, how a name is shown, and how characters are counted.
#include <gtest/gtest.h>

#include <string>

#include "hostile_names.h"
#include "model/characters.h"
#include "model/name_text.h"
#include "model/settings.h"

namespace {

// Three pictures held together by two joiners: five code points that count as one character.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
const std::string kAcute = "\u0301";

// Two different treatments: a control or line separator leaves one space behind so that words stay
// apart, while a direction control vanishes without a trace.
TEST(NameText, ControlsBecomeSpacesAndDirectionControlsGo)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the string, which would otherwise end after the A. The DEL
    // case is written as two literals because a \x escape takes every hex digit that follows, and
    // B is one.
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
        {"C1: next line and the last C1", "A\u0085B\u009F", "A B "},
        {"line and paragraph separators", "A\u2028B\u2029C", "A B C"},
        {"letters beside the C1 range stay", "Zo\u00EB \u00A0\u00A9", "Zo\u00EB \u00A0\u00A9"},
        {"embeddings, overrides and their pop", "\u202A\u202BA\u202C\u202D\u202EB", "AB"},
        {"isolates, matched or not", "\u2066A\u2069\u2067\u2068B", "AB"},
        {"direction marks", "A\u200E\u200F\u061CB", "AB"},
        {"neighbours of the direction controls stay", "\u2065\u206A\u200D\u202F\u061B\u061D",
         "\u2065\u206A\u200D\u202F\u061B\u061D"},
        {"other punctuation in U+2000..", "A\u2014B\u2026", "A\u2014B\u2026"},
        {"a control at the very end", "Ann\n", "Ann "},
        {"a cut-off sequence at the end stays", "A\xE2\x81", "A\xE2\x81"},
        {"empty", "", ""},
    };
    // The trace names the failing row, as many of these texts look alike or show nothing when
    // printed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithoutControls(c.typed), c.kept);
    }
}

TEST(NameText, CharactersAreWhatAPersonCounts)
{
    // Five regional indicators pair from the left into two flags and one left over, giving 3.
    // Three jamo form one syllable, and two ready-made syllables make 3 again. A mark after a
    // control has nothing to join, so a with its accent, the control and the second accent are 3.
    const struct {
        const char* what;
        std::string text;
        std::size_t count;
    } cases[] = {
        {"letters", "Ann", 3},
        {"a letter and 50 marks", "A" + Repeated(kAcute, 50), 1},
        {"a precomposed and a decomposed e", "\u00E9e\u0301", 2},
        {"return and newline", "\r\n", 1},
        {"a joiner between letters joins nothing", "a\u200Db", 2},
        {"a family joined into one picture", kFamily, 1},
        {"a pictograph with a variation selector and a skin tone",
         "\u2764\uFE0F\U0001F44D\U0001F3FD", 2},
        {"flags pair their regional indicators",
         "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EE", 3},
        {"Hangul jamo and syllables", "\u1100\u1161\u11A8\uD55C\uAD6D", 3},
        {"a prepended mark", "\u0600\u0661", 1},
        {"a spacing mark", "\u0915\u093F", 1},
        {"a control stands alone", "a\u0301\u0007\u0301", 3},
        {"a malformed byte is a character", "a\xFF\xC3", 3},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CharacterCount(c.text), c.count);
    }
}

TEST(NameText, ALongNameIsCutOnWholeCharacters)
{
    // The Z marks the fortieth place: the prompt has to keep it when a 41st letter follows, while
    // the table gives that place to the ellipsis.
    const std::string forty = Repeated("a", 39) + "Z";
    const std::string ellipsis = "\u2026";
    const struct {
        const char* what;
        std::string name;
        // At most 40 characters, with no sign that something was cut off.
        std::string kept;   // by the prompt
        // A longer name shows 39 characters and the ellipsis, so the total is still 40.
        std::string shown;  // by the table, within the isolate marks
    } cases[] = {
        {"40 letters stay whole", forty, forty, forty},
        {"41 letters", forty + "b", forty, Repeated("a", 39) + ellipsis},
        {"10,000 letters", Repeated("a", 10000), Repeated("a", 40), Repeated("a", 39) + ellipsis},
        {"40 pictures of several code points stay whole", Repeated(kFamily, 40),
         Repeated(kFamily, 40), Repeated(kFamily, 40)},
        {"41 such pictures", Repeated(kFamily, 41), Repeated(kFamily, 40),
         Repeated(kFamily, 39) + ellipsis},
        {"marks stay with their letter", Repeated("e" + kAcute + kAcute, 41),
         Repeated("e" + kAcute + kAcute, 40), Repeated("e" + kAcute + kAcute, 39) + ellipsis},
        {"a letter keeps 30 marks", "A" + Repeated(kAcute, 50), "A" + Repeated(kAcute, 30),
         "A" + Repeated(kAcute, 30)},
        {"direction controls do not count", Repeated("\u202Ea", 40), Repeated("a", 40),
         Repeated("a", 40)},
        {"a line break that becomes two spaces counts twice", Repeated("a", 39) + "\r\n",
         Repeated("a", 39) + " ", Repeated("a", 39) + ellipsis},
        {"empty", "", "", ""},
    };
    // Cleaning has to come before counting. Return and newline count as one character when typed
    // but become two spaces, so 39 letters and a line break reach 41 and are cut; 40 letters each
    // preceded by an override come down to 40 and stay whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeptName(c.name), c.kept);
        EXPECT_EQ(IsolatedName(c.name), "\u2068" + c.shown + "\u2069");
    }
}

// Whatever a name holds, the marks around it as shown are the only direction controls in it, and
// it is at most 40 characters long.
TEST(NameText, EveryHostileNameIsShownAsPlainTextInItsIsolate)
{
    for (const HostileName& hostile : HostileNames()) {
        SCOPED_TRACE(hostile.what);
        const std::string shown = IsolatedName(hostile.name);
        // The opening and closing marks take three bytes each. Stopping here matters because
        // size() - 6 below is unsigned and would wrap round for a shorter text. A name of nothing
        // but direction controls comes out at exactly 6.
        ASSERT_GE(shown.size(), 6u);
        const std::string inner = shown.substr(3, shown.size() - 6);
        EXPECT_EQ(shown.substr(0, 3), "\u2068");
        EXPECT_EQ(shown.substr(shown.size() - 3), "\u2069");
        // Searches the inner part only, as the two surrounding marks are themselves in the list.
        for (const BidiControl& control : BidiControls())
            EXPECT_EQ(inner.find(control.text), std::string::npos) << control.label;
        EXPECT_LE(CharacterCount(inner), kNameCharacters);
        // Cleaning a kept name again must change nothing, which shows that the cut left no control
        // behind.
        EXPECT_EQ(KeptName(hostile.name), WithoutControls(KeptName(hostile.name)));
    }
}

// In captions of toolkits such as Qt a lone ampersand marks a shortcut key and a doubled one shows
// as one. Each is doubled by itself, so a run of three becomes six.
TEST(NameText, ACaptionShowsEachAmpersandOfANameAsItIs)
{
    EXPECT_EQ(WithAmpersandsDoubled("Tom & Jerry"), "Tom && Jerry");
    EXPECT_EQ(WithAmpersandsDoubled("&&&"), "&&&&&&");
    EXPECT_EQ(WithAmpersandsDoubled("Ann"), "Ann");
}

TEST(NameText, ADisplayNameIsIsolatedAndTheSeatNumberIsNot)
{
    // The names are globals shared by the whole test program: this clears what an earlier test may
    // have left, and the call at the end does the same for later ones.
    ResetSettings();
    // Index 1 belongs to seat 2, as the names count from 0 and the seats from 1.
    g_strPlayerName[1] = "\u202EKesta";  // right-to-left override first
    EXPECT_EQ(DisplayName(2), "\u2068Kesta\u2069");
    EXPECT_EQ(DisplayName(1), "Player 1");
    ResetSettings();
}

}  // namespace
