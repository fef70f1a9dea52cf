// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a control, whatever kind it is, and the accessible name that follows it.
#include <QString>
#include <QWidget>
#include <string>

// "&&" becomes "&" and a single "&" disappears, as a mnemonic prefix does when drawn.
QString WithoutMnemonic(const QString& text);
void SetControlText(QWidget* control, const std::string& text);
std::string ControlText(const QWidget* control);
// The name a screen reader uses; SetControlText keeps it in step with the text until a name
// is set on purpose.
void SetDefaultAccessibleName(QWidget* control, const QString& name);
void SetChosenAccessibleName(QWidget* control, const QString& name);
// The name follows the text again, as on a new control.
void ForgetChosenAccessibleName(QWidget* control);
// The static shows "&" as is.
void MarkNoPrefix(QWidget* control);
