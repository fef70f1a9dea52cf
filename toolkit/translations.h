// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations for the user's language: the program's own quorlin_<lang>.qm (beside the
// executable in a build, in <prefix>/share/quorlin/translations/ when installed) and Qt's
// qtbase_<lang>.qm from Qt's translations directory, for its own buttons and the layout direction.
#include <QString>
#include <string>

#include "translate.h"

// Loads them if need be and hands them to the application object, which then translates Qt's
// own texts and takes the layout direction (right to left for Hebrew) from them.
void InstallTranslations();
// Asks the loaded translations directly, as Qt's call would once they are installed.
QString TranslateWithoutApplication(const char* context, const char* text, const char* disambiguation, int n);
