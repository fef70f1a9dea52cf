/*
 * Translates Qt's key, close and menu events into calls on the attached CDialog, which decides
 * what they do. Enter comes through keyPressEvent or, for registered fields, through eventFilter,
 * and both paths end in PressEnter. The key, close and reject paths do nothing while m_dialog is
 * null or another window is modal, so a detached window stays inert.
 */
#include "dialog_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "dialog.h"
#include "dialog_impl.h"
#include "input_guard.h"

namespace {
Qt::WindowFlags FlagsFor(bool hasCloseBox, bool hasMinimizeBox) {
    // CustomizeWindowHint drops the default title bar buttons, so the frame asks only for those
    // added below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (hasCloseBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (hasMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}
}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, bool hasCloseBox, bool hasMinimizeBox, QWidget* owner)
    : QDialog(owner, FlagsFor(hasCloseBox, hasMinimizeBox)), m_dialog(&dialog), m_hasCloseBox(hasCloseBox) {}

void DialogWindow::AttachTo(CDialog* dialog) {
    m_dialog = dialog;
    // Deleting the menu deletes its actions and their connections, so an old command id cannot
    // reach the new dialog.
    delete m_systemMenu;
    m_systemMenu = nullptr;
}

void DialogWindow::AddSystemMenuItem(int commandId, const QString& text) {
    // Only controls that exist when the menu is created get the filter here, so create them before
    // adding the first item. Installing it again after AttachTo does not make it run twice.
    if (!m_systemMenu) {
        // A control with a menu of its own (a list's edit field) would take the menu key first.
        for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
        m_systemMenu = new QMenu(this);
    }
    m_systemMenu->addSeparator();
    QAction* action = m_systemMenu->addAction(text);
    connect(action, &QAction::triggered, this, [this, commandId] {
        if (m_dialog) m_dialog->DispatchSysCommand(commandId);
    });
}

void DialogWindow::PressEnter() {
    if (!m_dialog || IsBlockedByModal(this)) return;
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (m_enterFocusedButtonOnly) return;
    // A person who presses Enter on a box means the box, not the window's OK.
    if (auto* box = qobject_cast<QCheckBox*>(focusWidget()); box && box->isEnabled()) {
        box->click();
        return;
    }
    const int defaultId = m_dialog->GetImpl().defaultButtonId;
    // A nonzero default id ends the search even if that control is disabled: Enter then does
    // nothing instead of falling through to IDOK.
    if (defaultId != 0) {
        if (m_dialog->IsControlEnabled(defaultId)) m_dialog->ClickDlgButton(defaultId);
        return;
    }
    m_dialog->DispatchClick(IDOK);
}

void DialogWindow::TakeEnterFrom(QWidget* field) {
    if (!field) return;
    field->installEventFilter(this);
    m_enterFields.push_back(field);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && m_systemMenu && !m_systemMenu->isEmpty() &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        m_systemMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    const bool enterField = std::find(m_enterFields.begin(), m_enterFields.end(), watched) != m_enterFields.end();
    // The filter also sits on controls watched just for the menu key, so their key presses must
    // pass through untouched.
    if (event->type() != QEvent::KeyPress || !enterField) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    PressEnter();
    // The key is consumed even when PressEnter did nothing, so the field never sees Enter.
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!m_dialog || IsBlockedByModal(this)) return;  // a key sent to a window behind a prompt is dropped
    switch (event->key()) {
    case Qt::Key_Escape: m_dialog->DispatchClick(IDCANCEL); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: PressEnter(); break;
    default: QDialog::keyPressEvent(event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides whether it closes; without a close box the frame cannot close it.
    event->ignore();
    if (m_hasCloseBox && m_dialog && m_dialog->IsOpen() && !IsBlockedByModal(this)) m_dialog->DispatchClose();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (m_systemMenu && !m_systemMenu->isEmpty())
        m_systemMenu->popup(event->globalPos());
    else
        QDialog::contextMenuEvent(event);
}

// QDialog::reject is not called, so Qt does not hide the window itself; the dialog answers
// IDCANCEL as it does for Escape.
void DialogWindow::reject() {
    if (m_dialog && !IsBlockedByModal(this)) m_dialog->DispatchClick(IDCANCEL);
}
