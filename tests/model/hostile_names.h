// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names chosen to break the text they are shown in: every bidirectional control alone and in
// pairs, unmatched and nested isolates, piles of marks, joiners, emoji sequences, right-to-left
// scripts, a very long name, format directives and markup.
#include <string>
#include <vector>

// A count of zero or less gives an empty string. The count is of copies, so a text of several code
// points grows by all of them each time.
inline std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The label goes into the test's trace, since many of the names cannot be told apart in printed
// output.
struct HostileName {
    std::string what;
    std::string name;
};

struct BidiControl {
    const char* label;
    const char* text;
};

// Built once and handed out by reference, so a test can search a result for the same controls the
// names were made from.
inline const std::vector<BidiControl>& BidiControls()
{
    static const std::vector<BidiControl> controls = {
        {"LRE", "\u202A"}, {"RLE", "\u202B"}, {"PDF", "\u202C"}, {"LRO", "\u202D"},
        {"RLO", "\u202E"}, {"LRI", "\u2066"}, {"RLI", "\u2067"}, {"FSI", "\u2068"},
        {"PDI", "\u2069"}, {"LRM", "\u200E"}, {"RLM", "\u200F"}, {"ALM", "\u061C"},
    };
    return controls;
}

inline std::vector<HostileName> HostileNames()
{
    std::vector<HostileName> names = {
        {"plain", "Ann"},
        {"the pop-isolate and override of the report", "Ann\u2069\u202Eevil"},
        {"isolates nested and left open", "\u2067\u2066Ann\u2069evil\u2068\u2068"},
        {"more pops than openers", "\u2069\u2069\u202C\u202CAnn"},
        {"Hebrew", "\u05E9\u05DC\u05D5\u05DD"},
        {"Arabic with digits", "\u0645\u0631\u062D\u0628\u0627 123"},
        {"Hebrew with an override", "\u202D\u05E9\u05DC\u05D5\u05DD"},
        {"marks stacked 50 deep", "A" + Repeated("\u0301", 50)},
        {"zero-width joiners", "Ann\u200D\u200DLee\u200C"},
        {"a joiner alone", "\u200D"},
        {"a family of emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
        {"flags and a skin tone",
         "\U0001F1EB\U0001F1F7\U0001F3F3\uFE0F\u200D\U0001F308\U0001F44D\U0001F3FD"},
        {"10,000 letters", std::string(10000, 'x')},
        {"10,000 Hebrew letters", Repeated("\u05D0", 10000)},
        {"printf directives", "%s %n %d %%"},
        {"Qt directives", "%1 %2 %L1"},
        {"markup", "<b>x</b> &amp; <img src=x>"},
        {"nothing but controls", "\u202E\u2069"},
    };
    for (const BidiControl& control : BidiControls())
        names.push_back(
            {std::string(control.label) + " alone", std::string("Ann") + control.text + "evil"});
    // Ordered pairs, a control with itself included: 12 x 12 = 144 names, which with the 18 fixed
    // ones and the 12 single controls makes 174. A thirteenth control would add 26 more, one alone
    // and 25 in pairs.
    for (const BidiControl& first : BidiControls()) {
        for (const BidiControl& second : BidiControls()) {
            names.push_back({std::string(first.label) + " then " + second.label,
                             std::string(first.text) + "Ann" + second.text + "evil"});
        }
    }
    return names;
}
