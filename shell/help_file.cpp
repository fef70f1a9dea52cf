#include "help_file.h"

#include "toolkit/app.h"
#include "toolkit/dialog.h"
#include "toolkit/translate.h"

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
        owner.MessageBox(Tr("Help", "Cannot find help file"), Tr("Help", "Error"));
        return;
    }
    // A handler that starts but then fails (a browser that will not open the page) is not ours to
    // see; no handler at all is, and then the page is still there for the user to open by hand.
    if (!places.open(path)) {
        owner.MessageBox(
            Tr("Help", "Cannot open the help page: no program is set to open web pages. The page is at %1.").Arg(path),
            Tr("Help", "Error"));
    }
}
