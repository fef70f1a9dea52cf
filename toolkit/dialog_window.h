// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level window of a CDialog: turns the keyboard, the close box and the context menu
// into the dialog's own notifications. A window kept for reuse belongs to no dialog meanwhile,
// and whatever reaches it then goes nowhere.
#include <QDialog>
#include <vector>

class CDialog;
class QMenu;

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& dialog, bool hasCloseBox, bool hasMinimizeBox, QWidget* owner);
    CDialog* Dialog() const { return m_dialog; }
    // Hands the window to another dialog, or to none (nullptr); the system menu's items were
    // the old dialog's, so they go.
    void AttachTo(CDialog* dialog);
    // Where the window manager owns the system menu, the dialog's own items live here; it opens
    // on a right click and on the menu key, wherever the keyboard is.
    void AddSystemMenuItem(int commandId, const QString& text);
    QMenu* SystemMenu() const { return m_systemMenu; }
    // Enter presses the focused push button, toggles a focused check box, else presses the
    // default button, else asks for OK.
    void PressEnter();
    // Enter typed into the field goes straight to PressEnter: an editable combo box's inline
    // completion would otherwise take the first Enter to accept the selected text.
    void TakeEnterFrom(QWidget* field);
    // How far the controls stand right of their template places (CDialog::FitWidthToCaption).
    int ContentShift() const { return m_contentShift; }
    void SetContentShift(int shift) { m_contentShift = shift; }
    // Enter presses the focused push button and nothing else.
    void SetEnterPressesFocusedButtonOnly(bool only) { m_enterFocusedButtonOnly = only; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialog* m_dialog;
    bool m_hasCloseBox;
    std::vector<QObject*> m_enterFields;  // fields whose Enter goes straight to PressEnter
    QMenu* m_systemMenu = nullptr;
    bool m_enterFocusedButtonOnly = false;
    int m_contentShift = 0;
};
