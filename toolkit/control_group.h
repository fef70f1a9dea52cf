// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that show and hide as one: they sit in an invisible container, so that showing them
// asks the window system where the pointer is once, not once per control. Screen readers still
// find them among the window's own controls, where they were before.
#include <QWidget>

QWidget* MakeControlGroup(QWidget* window);
bool IsControlGroup(const QWidget* widget);
