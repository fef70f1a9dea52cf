// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button's mnemonic (Alt+letter) clicks it at once, as the mouse does. Qt's own mnemonic
// animates a click that lands 100 ms later, by when a prompt may have opened over the window.
#include <QAbstractButton>

void ClickOnMnemonicAtOnce(QAbstractButton* button);
