#include "help_file.h"

#include "toolkit/app.h"
#include "toolkit/dialog.h"

HelpPlaces HelpPlaces::OfThisProgram() {
    return {ExecutableDirectory(), InstalledDataDirectory(), FileExists, OpenDocument};
}

std::string FindHelpFile(const HelpPlaces& places) {
    if (places.executableDirectory.empty()) return {};
    for (const std::string& directory : {places.executableDirectory, places.dataDirectory}) {
        const std::string path = directory + kHelpFileName;
        if (!directory.empty() && places.exists(path)) return path;
    }
    return {};
}

void ShowHelp(CDialog& owner, const HelpPlaces& places) {
    const std::string path = FindHelpFile(places);
    if (path.empty()) {
        owner.MessageBox("Cannot find help file", "Error");
        return;
    }
    // Whether the desktop managed to show it is not ours to know.
    places.open(path);
}
