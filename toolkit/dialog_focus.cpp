// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus by control id.
#include <QApplication>

#include "dialog.h"
#include "dialog_impl.h"

void CDialog::GotoDlgCtrl(int id) {
    QWidget* control = m_pImpl->Control(id);
    // Only a control a person could reach with Tab may take the keyboard.
    if (control && !control->isHidden() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
        control->setFocus(Qt::TabFocusReason);
}

int CDialog::GetFocusId() const {
    if (!m_pImpl->window) return 0;
    const QWidget* focused = m_pImpl->window->focusWidget();
    for (const auto& [id, control] : m_pImpl->controls) {
        if (control == focused || (focused && control->isAncestorOf(focused))) return id;
    }
    return 0;
}
