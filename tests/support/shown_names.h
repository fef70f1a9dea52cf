// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Expected texts with each shown player name in brackets: Shown("[Bexa] & [Dasko] ") is the text
// the table shows for those two names, each between its isolate marks.
#include <string>

inline std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '[')
            shown += "\u2068";
        else if (c == ']')
            shown += "\u2069";
        else
            shown += c;
    }
    return shown;
}
