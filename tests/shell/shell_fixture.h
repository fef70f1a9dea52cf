// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the shell's tests: the seams, fresh settings before and after, and a modal
// driver that answers each dialog by its template.
#include <QComboBox>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/cards.h"
#include "model/settings.h"
#include "seam_fixture.h"
#include "shell/launcher_dlg.h"
#include "toolkit/dialog_impl.h"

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

    // A user's choice in one of the launcher's drop-down lists, through the list widget itself
    // so that its wiring to the dialog is part of the test; -1 chooses no entry.
    static void Choose(CLauncherDlg& launcher, int listId, int index) {
        auto* list = launcher.GetImpl().ControlAs<QComboBox>(listId);
        ASSERT_NE(list, nullptr) << listId;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void ChoosePlayers(CLauncherDlg& launcher, u32 players) {
        Choose(launcher, IDC_PLAYERS, static_cast<int>(players) - 2);
    }
    static void ChooseType(CLauncherDlg& launcher, u32 type) {
        Choose(launcher, IDC_GAME_TYPE, static_cast<int>(type) - 1);
    }

    std::vector<OpenedDialog> m_opened;
    std::map<int, std::function<void(CDialog&)>> m_answers;
};
