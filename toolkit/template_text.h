// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A template's caption and control texts as shown: translated under the template's context, so
// the templates themselves stay in English.
#include <QString>

#include "res/templates.h"

QString TemplateText(const DialogTemplate& tmpl, const char* text);
