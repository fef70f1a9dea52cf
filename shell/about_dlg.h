// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the icon, the program's name and version, and OK.
#include "toolkit/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
