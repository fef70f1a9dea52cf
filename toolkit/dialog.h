// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal dialog built from a numbered template, with the helpers the windows call.
// No Qt in this header: the windows' code sees only this interface.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "controls.h"
#include "types.h"

class CDialog;

struct CDataExchange {
    CDialog* m_pDlg;
    bool m_bSaveAndValidate;  // true: controls -> fields; false: fields -> controls
};

void DDX_Check(CDataExchange& dx, int id, int& value);       // 0 or 1
void DDX_Radio(CDataExchange& dx, int firstId, int& index);  // index in the group, -1 none
// To the control: selects the list entry equal to the text, otherwise sets the edit field.
// From the control: the whole text of the edit field.
void DDX_CBString(CDataExchange& dx, int id, std::string& text);
void DDX_Control(CDataExchange& dx, int id, CWndRef& control);  // binds the object to the control
// Binds the button; an owner-drawn button is then drawn by the object's DrawItem.
void DDX_Control(CDataExchange& dx, int id, CButton& button);

class CDialog {
public:
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds the window, runs OnInitDialog, runs the modal loop; IDOK or IDCANCEL.
    int DoModal();
    // Builds, initialises and shows the window without a modal loop (tests and screenshots).
    bool Create();
    void EndDialog(int result);
    bool IsOpen() const;  // built and not yet ended
    int GetTemplateId() const;
    bool UpdateData(bool saveAndValidate = true);

    // Controls by id.
    bool HasControl(int id) const;
    void ShowControl(int id, bool show);
    bool IsControlShown(int id) const;  // the control's own show state
    // Shows or hides several controls; the controls of a hidden group appear together, at once.
    void ShowControls(const std::vector<int>& ids, bool show);
    // Puts the controls in one group, which stands on screen while any of them is shown; each
    // keeps its place, its show state and its turn in the keyboard order. For controls that
    // come and go together, since one control shown alone costs a question to the window system.
    void GroupControls(const std::vector<int>& ids);
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    // Exactly what a user's click does: toggles an automatic box, runs the click handlers.
    void ClickDlgButton(int id);
    CRect GetControlScreenRect(int id) const;
    void SetPictureBitmap(int id, int resourceId);  // also names the picture for screen readers
    int GetPictureBitmap(int id) const;             // resource shown, 0 none
    void SetAccessibleName(int id, const std::string& name);
    std::string GetAccessibleName(int id) const;
    void SetAccessibleDescription(int id, const std::string& description);
    std::string GetAccessibleDescription(int id) const;
    void GotoDlgCtrl(int id);  // gives the control the keyboard when Tab could reach it
    int GetFocusId() const;    // the control with the keyboard focus, 0 none

    // The window.
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void MoveWindowTo(int x, int y);  // top-left in screen coordinates; kept wholly on its screen
    // Widens the window, its controls kept centred, until the title bar has room for the caption
    // set now; a caption longer than about 44 characters ends in the title bar's ellipsis.
    void FitWidthToCaption();
    CRect GetWindowScreenRect() const;
    CRect GetClientSize() const;  // 0, 0, width, height in pixels
    void SetForegroundWindow();
    void RedrawWindow();  // brings the window on screen up to date with the dialog's state
    void SetIcon(int resourceId);
    void AddSystemMenuItem(int commandId, const std::string& text);  // separator, then the item
    unsigned SetTimer(unsigned id, unsigned periodMs);               // on the toolkit's clock; returns id
    void KillTimer(unsigned id);
    bool IsTimerArmed(unsigned id) const;
    // Modal, with an OK button; caption defaults to the application's name.
    int MessageBox(const std::string& text, const std::string& caption = std::string());
    // Modal, with Yes and No, No the default and Escape's answer; IDYES or IDNO.
    int AskYesNo(const std::string& text, const std::string& caption = std::string());
    void Pause(unsigned ms);  // on the toolkit's clock
    void PostAltKey();        // shows the mnemonics of this window (the prompts' Alt key press)

    // What the keyboard and the window frame do, for tests.
    void PressEscape();
    void PressEnter();  // the focused push button, else the default button, else OK
    // Where one stray Enter must not act: Enter presses the focused push button only and does
    // nothing elsewhere. Off by default; holds across the window's builds.
    void SetEnterPressesFocusedButtonOnly(bool only);
    void PressCloseBox();

    // Called by the toolkit.
    void DispatchTimer(unsigned id) { OnTimer(id); }
    void DispatchClick(int id);
    void DispatchSelChange(int id);
    void DispatchSysCommand(int commandId) { OnSysCommand(commandId); }
    bool QueryCtlColor(int id, Rgb& background) { return OnCtlColor(id, background); }
    void DispatchCancel() { OnCancel(); }
    void DispatchClose() { OnClose(); }
    struct Impl;
    Impl& GetImpl() const { return *m_pImpl; }

protected:
    virtual bool OnInitDialog();  // default: UpdateData(false); true = toolkit sets the focus
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnOK();      // default: UpdateData(true), EndDialog(IDOK)
    virtual void OnCancel();  // default: EndDialog(IDCANCEL); Escape comes here
    virtual void OnClose();   // the close box; default: OnCancel()
    virtual void OnTimer(unsigned id);
    virtual bool OnCtlColor(int id, Rgb& background);  // frames and group boxes; false = default
    virtual void OnSysCommand(int commandId);

    // The message table: handlers by id and by id range.
    void OnClicked(int id, std::function<void()> handler);
    void OnClickedRange(int first, int last, std::function<void(int id)> handler);
    void OnSelChange(int id, std::function<void()> handler);

private:
    std::unique_ptr<Impl> m_pImpl;
};
