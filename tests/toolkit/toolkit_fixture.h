#pragma once
// Every toolkit test runs offscreen on the manual clock, with message boxes recorded and the
// modal driver cleared afterwards.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "res/templates.h"
#include "toolkit/dialog.h"
#include "toolkit/test_seams.h"

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ManualClock::Install();
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            messageBoxes.emplace_back(text, caption);
        });
    }
    void TearDown() override {
        SetModalDriver(nullptr);
        SetMessageBoxRecorder(nullptr);
        ManualClock::Uninstall();
    }
    std::vector<std::pair<std::string, std::string>> messageBoxes;
};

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
