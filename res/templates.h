// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog templates as data: every control with its id, kind, text, position and style, in dialog
// units. Pure data; the toolkit turns a template into a window.
#include <cstdint>
#include <vector>

enum class ControlKind {
    PushButton,       // style kDefault marks the default button
    OwnerDrawButton,  // drawn by a CButton's DrawItem
    CheckBox,         // automatic: checks itself when clicked
    RadioButton,      // automatic; kGroup marks the first of a group
    ComboBox,         // drop-down with an edit field; height includes the dropped list
    Edit,             // single-line text box
    GroupBox,         // frame with optional caption
    Static,           // text
    Frame,            // frame without caption
    Picture,          // shows a bitmap resource at its own size
    Icon,             // shows the program icon
    ListBox,
    ListView,
};

enum ControlStyle : std::uint32_t {
    kNone = 0,
    kDefault = 1u << 0,  // default push button
    kGroup = 1u << 1,    // first control of an option group
    kCentre = 1u << 2,   // text centred horizontally
    kVCentre = 1u << 3,  // text centred vertically
    kSunken = 1u << 4,   // sunken, bordered text
    kBorder = 1u << 5,
    kReadOnly = 1u << 6,
    kSorted = 1u << 7,  // list sorts its entries
    kVScroll = 1u << 8,
    kHScroll = 1u << 9,
    kNoPrefix = 1u << 10,  // "&" shown as is
    kHidden = 1u << 11,    // starts hidden
};

struct ControlDef {
    int id;  // -1 for controls without an id
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    std::uint32_t style;
    int resource;  // bitmap or icon resource of a Picture or Icon, else 0
};

enum DialogStyle : std::uint32_t {
    kDlgNone = 0,
    kDlgSysMenu = 1u << 0,  // has a close box
    kDlgMinimizeBox = 1u << 1,
};

struct DialogTemplate {
    int id;
    const char* caption;
    const char* fontFace;
    int fontPoints;
    int cx, cy;
    std::uint32_t style;
    std::vector<ControlDef> controls;
};

// nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);
// The translation context of a template's caption and texts ("Launcher", "BidPrompt"); a
// template a test added has "Template".
const char* DialogTemplateContext(int id);
// Whether the template's controls change sides in a right-to-left language, as a dialog's do;
// the table's seats keep their places (seat 1 at the bottom, the play going round one way).
bool DialogTemplateMirrors(int id);
// Tests add templates of their own; an added template comes before the program's of the same id.
// The template must outlive its use.
void AddDialogTemplate(const DialogTemplate& tmpl);
