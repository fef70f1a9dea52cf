// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a CDialog holds behind its Qt-free interface: its window, its controls by id and its
// message table.
#include <QButtonGroup>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialog.h"
#include "dialog_window.h"
#include "res/templates.h"

struct CDialog::Impl {
    struct ClickHandler {
        int first, last;
        std::function<void(int id)> handler;
    };
    struct RadioGroup {
        std::vector<int> ids;  // in template order
        QButtonGroup* buttons = nullptr;
    };

    Impl(int templateId, CDialog* parent);
    ~Impl();

    QWidget* Control(int id) const;  // nullptr when absent or the window is gone
    template <class Widget>
    Widget* ControlAs(int id) const {
        return dynamic_cast<Widget*>(Control(id));
    }
    const DialogTemplate* Template() const;
    const ControlDef* Definition(int id) const;
    const RadioGroup* RadioGroupOf(int id) const;

    int templateId;
    CDialog* parent;
    const DialogTemplate* builtFrom = nullptr;  // the template of the window now held
    QPointer<DialogWindow> window;
    std::map<int, QWidget*> controls;
    std::vector<QWidget*> inTemplateOrder;
    std::vector<RadioGroup> radioGroups;
    int defaultButtonId = 0;
    bool open = false;
    bool enterFocusedButtonOnly = false;
    int result = IDCANCEL;
    std::vector<ClickHandler> clickHandlers;  // single ids first, then ranges, in order added
    std::map<int, std::function<void()>> selChangeHandlers;
};

// The topmost dialog now open, to own dialogs opened without a parent; nullptr when none.
CDialog* TopmostOpenDialog();
