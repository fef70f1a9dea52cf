// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks for. Qt's own options go through to Qt untouched; the program adds
// --help, --version and --pace and refuses anything else, all before a window system is needed.
#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    std::string error;               // one line without the program's name, for Refuse
    std::uint32_t stepPeriodMs = 0;  // --pace: the table's pause between its steps; 0 keeps 500 ms
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);  // without the program name

std::string UsageText();
std::string VersionText();
