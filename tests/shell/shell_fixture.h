#pragma once
// Shared set-up of the shell's tests: fresh settings, the manual clock, recorded message boxes
// and a modal driver that answers each dialog by its template.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shell/launcher_dlg.h"
#include "seam_fixture.h"

struct OpenedDialog {
    int templateId;
    std::string caption;
};

class ShellTest : public SeamTest {
protected:
    void SetUp() override {
        SeamTest::SetUp();
        ResetSettings();
        SetModalDriver([this](CDialog& dialog) {
            m_opened.push_back({dialog.GetTemplateId(), dialog.GetWindowText()});
            const auto answer = m_answers.find(dialog.GetTemplateId());
            if (answer != m_answers.end()) answer->second(dialog);
        });
    }

    void TearDown() override {
        SeamTest::TearDown();
        ResetSettings();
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
    std::map<int, std::function<void(CDialog&)>> m_answers;
};
