// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs print on their command line: the version notice, and output that fails
// when it cannot be written.
#include <string>

// "NAME VERSION", then the copyright and licence lines, as GNU programs print them.
std::string VersionNotice(const char* programName);

// Writes the text to standard output and flushes it; false, with a line on standard error
// naming the program and the cause, when any of it could not be written (a full disk, a closed
// pipe).
bool PrintOrComplain(const std::string& text, const char* programName);
