// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Control objects a dialog binds to its controls by id (through DDX_Control), without Qt.
#include <string>
#include "types.h"

class CDialog;

// What an owner-drawn button may draw with.
class CDrawContext {
public:
    virtual ~CDrawContext() = default;
    virtual void FillSolidRect(const CRect& rect, Rgb colour) = 0;  // also sets the text background
    virtual void SetTextColor(Rgb colour) = 0;
    // One line, centred both ways; "&x" underlines x and is not drawn.
    virtual void DrawTextCentred(const std::string& text, const CRect& rect) = 0;
    // The button's state while it is drawn, and the keyboard focus mark.
    virtual bool HasFocus() const { return false; }
    virtual void DrawFocusRect(const CRect&) {}
};

// Base of every bound control object: knows its dialog and id once bound.
class CWndRef {
public:
    int GetDlgCtrlID() const { return m_nId; }
    CDialog* GetDialog() const { return m_pDialog; }
    bool IsBound() const { return m_pDialog != nullptr; }
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    void Bind(CDialog* dialog, int id) {
        m_pDialog = dialog;
        m_nId = id;
    }

private:
    CDialog* m_pDialog = nullptr;
    int m_nId = 0;
};

// A push button; override DrawItem to draw it yourself (the template's owner-draw buttons).
class CButton : public CWndRef {
public:
    virtual ~CButton() = default;
    virtual void DrawItem(CDrawContext& dc, const CRect& rect);  // default draws nothing
};

class CListBox : public CWndRef {
public:
    int AddString(const std::string& text);  // returns the new line's index
    int GetCount() const;
    std::string GetText(int index) const;
    void SetCurSel(int index);
    int GetCurSel() const;  // -1 when none
    void SetHorizontalExtent(int pixels);
};

class CComboBox : public CWndRef {
public:
    void ResetContent();
    int AddString(const std::string& text);  // sorted lists insert in order
    int GetCount() const;
    std::string GetLBText(int index) const;
    void SetCurSel(int index);  // -1 clears the selection and the edit field
    int GetCurSel() const;
    int FindStringExact(const std::string& text) const;  // -1 when absent
    // Refuses a typed or pasted edit that would leave more than `characters` user-perceived
    // characters (grapheme clusters) in the field, and gives the field `note` as its tooltip.
    void LimitText(int characters, const std::string& note);
};

class CListView : public CWndRef {
public:
    void InsertColumn(int column, const std::string& title, int widthPixels);
    int GetColumnCount() const;
    std::string GetColumnTitle(int column) const;
    int GetColumnWidth(int column) const;
    void SetHeaderFont(const char* face, int pixelHeight, bool bold);
    // The tooltip and the screen readers' name of a column's title, for a title cut off.
    void SetColumnFullTitle(int column, const std::string& title);
    std::string GetColumnFullTitle(int column) const;
    int InsertItem(int row, const std::string& text);  // text of column 0
    void SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    int GetItemCount() const;
    void EnsureVisible(int row);  // scrolls the row into view; the newest row after a score
};
