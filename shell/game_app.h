// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: shows the launcher and ends the program when it closes.
#include "toolkit/app.h"

class CGameApp : public CWinApp {
public:
    bool InitInstance() override;
};
