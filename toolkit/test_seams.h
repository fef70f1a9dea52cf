// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seams that make timers, modal prompts and message boxes deterministic in tests.
#include <functional>
#include <string>
#include <vector>

class CDialog;

struct ArmedTimer {
    CDialog* dialog;
    unsigned id;
    unsigned periodMs;
    long long dueMs;
};

// All timers and pauses run on this clock. Installed, nothing fires until Advance.
namespace ManualClock {
void Install();
void Uninstall();            // back to real time
void Advance(long long ms);  // fires the due timers in order of due time
long long Now();
std::vector<ArmedTimer> Armed();  // every timer now armed, soonest first
}  // namespace ManualClock

// Called with each dialog when its modal loop would start (after OnInitDialog). The driver may
// click its controls and end it; a dialog the driver leaves open ends with IDCANCEL.
void SetModalDriver(std::function<void(CDialog&)> driver);  // empty = real modal loops

// Message boxes are recorded instead of shown; they answer IDOK.
void SetMessageBoxRecorder(std::function<void(const std::string& text, const std::string& caption)> recorder);

// Yes/No questions are answered by the function instead of shown; empty = real questions.
void SetQuestionAnswerer(std::function<int(const std::string& text, const std::string& caption)> answerer);

// Writes the window as it looks now to a PNG file.
bool SaveScreenshot(CDialog& dialog, const std::string& path);

// Starts the toolkit's application object for tests (offscreen unless a platform is set).
void EnsureTestApplication();

// Loads the translations of the locale ("de_DE") as the program would for its user, the
// program's own from the directory given; true when both Qt's and the program's were found.
bool UseTranslationsFor(const std::string& localeName, const std::string& programDirectory);
// Back to the English texts and the C locale.
void DropTranslations();
