// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and opening the help page.
#include <functional>
#include <string>

class CDialog;

constexpr const char* kHelpFileName = "MarlGame.html";

// Where the launcher looks for the help page and how it opens it.
struct HelpPlaces {
    std::string executableDirectory;  // with a trailing separator; empty when unknown
    std::string dataDirectory;        // with a trailing separator
    std::function<bool(const std::string& path)> exists;
    std::function<bool(const std::string& path)> open;  // false: no program to open it with

    static HelpPlaces OfThisProgram();  // the real directories, files and desktop
};

// The help page beside the executable, else in the data directory; empty when the executable's
// directory is unknown or the page is in neither place.
std::string FindHelpFile(const HelpPlaces& places);

// Opens the help page with the desktop's handler, or tells the user it cannot be found or that
// nothing is set to open it.
void ShowHelp(CDialog& owner, const HelpPlaces& places);
