// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dialog templates, one definition file each; FindDialogTemplate looks them up.
#include "templates.h"

const DialogTemplate& AboutTemplate();     // 100
const DialogTemplate& LauncherTemplate();  // 102
const DialogTemplate& TableTemplate();     // 129
const DialogTemplate& BidTemplate();       // 130
const DialogTemplate& TrumpTemplate();     // 131
const DialogTemplate& NameTemplate();      // 194
