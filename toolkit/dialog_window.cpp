#include "dialog_window.h"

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
    delete m_systemMenu;
    m_systemMenu = nullptr;
}

void DialogWindow::AddSystemMenuItem(int commandId, const QString& text) {
    if (!m_systemMenu) m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
    QAction* action = m_systemMenu->addAction(text);
    connect(action, &QAction::triggered, this, [this, commandId] {
        if (m_dialog) m_dialog->DispatchSysCommand(commandId);
    });
}

// Enter presses the focused push button, else the default button, else asks for OK.
void DialogWindow::PressEnter() {
    if (!m_dialog || IsBlockedByModal(this)) return;
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (m_enterFocusedButtonOnly) return;
    const int defaultId = m_dialog->GetImpl().defaultButtonId;
    if (defaultId != 0) {
        if (m_dialog->IsControlEnabled(defaultId)) m_dialog->ClickDlgButton(defaultId);
        return;
    }
    m_dialog->DispatchClick(IDOK);
}

void DialogWindow::TakeEnterFrom(QWidget* field) {
    if (field) field->installEventFilter(this);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    PressEnter();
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

void DialogWindow::reject() {
    if (m_dialog && !IsBlockedByModal(this)) m_dialog->DispatchClick(IDCANCEL);
}
