#pragma once
// Shared set-up of the shell's tests: fresh settings, the manual clock, recorded message boxes
// and a modal driver that answers each dialog by its template.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shell/launcher_dlg.h"
#include "toolkit/test_seams.h"

struct OpenedDialog {
    int templateId;
    std::string caption;
};

struct RecordedMessage {
    std::string text, caption;
};

class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ResetSettings();
        ManualClock::Install();
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            m_messages.push_back({text, caption});
        });
        SetModalDriver([this](CDialog& dialog) {
            m_opened.push_back({dialog.GetTemplateId(), dialog.GetWindowText()});
            const auto answer = m_answers.find(dialog.GetTemplateId());
            if (answer != m_answers.end()) answer->second(dialog);
        });
    }

    void TearDown() override {
        SetModalDriver({});
        SetMessageBoxRecorder({});
        ManualClock::Uninstall();
    }

    // How the driver answers dialogs built from this template; unanswered ones end cancelled.
    void Answer(int templateId, std::function<void(CDialog&)> answer) { m_answers[templateId] = std::move(answer); }

    std::vector<int> OpenedTemplates() const {
        std::vector<int> ids;
        for (const OpenedDialog& d : m_opened) ids.push_back(d.templateId);
        return ids;
    }

    // What a user's choice in a drop-down list does.
    static void Choose(CLauncherDlg& launcher, CComboBox& list, int index) {
        list.SetCurSel(index);
        launcher.DispatchSelChange(list.GetDlgCtrlID());
    }

    std::vector<OpenedDialog> m_opened;
    std::vector<RecordedMessage> m_messages;
    std::map<int, std::function<void(CDialog&)>> m_answers;
};
