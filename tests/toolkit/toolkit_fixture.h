// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Toolkit tests share the seam fixture; the dialog here records what the toolkit tells it.
#include <functional>
#include <string>
#include <vector>

#include "key_recorder.h"
#include "res/templates.h"
#include "seam_fixture.h"
#include "toolkit/dialog.h"

using ToolkitTest = SeamTest;

// A dialog that records what the toolkit tells it.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(int templateId, CDialog* parent = nullptr) : CDialog(templateId, parent) {}
    std::vector<unsigned> ticks;
    std::vector<int> sysCommands;
    std::function<void(unsigned)> onTick;
    using CDialog::OnClicked;
    using CDialog::OnClickedRange;
    using CDialog::OnSelChange;

protected:
    void OnTimer(unsigned id) override {
        ticks.push_back(id);
        if (onTick) onTick(id);
    }
    void OnSysCommand(int commandId) override { sysCommands.push_back(commandId); }
};
