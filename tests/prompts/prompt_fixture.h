// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each prompt test runs its dialog's real modal path on a manual clock, with a script for the user.
#include <functional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "res/resource_ids.h"
#include "seam_fixture.h"
#include "toolkit/dialog.h"

class PromptTest : public SeamTest {
protected:
    void SetUp() override {
        SeamTest::SetUp();
        ResetSettings();
    }

    void TearDown() override {
        SeamTest::TearDown();
        ResetSettings();
    }

    // Opens the dialog modally; `user` acts on it while its modal loop runs.
    static int RunModal(CDialog& dialog, std::function<void(CDialog&)> user) {
        SetModalDriver(std::move(user));
        const int result = dialog.DoModal();
        SetModalDriver({});
        return result;
    }

    static bool IsArmed(const CDialog& dialog) {
        for (const ArmedTimer& timer : ManualClock::Armed())
            if (timer.dialog == &dialog) return true;
        return false;
    }
};

// A step of a scripted user: a click on a control id, or one of these keys.
enum ScriptKey { kPressEscape = -1, kPressCloseBox = -2 };

inline void Perform(CDialog& dialog, const std::vector<int>& steps) {
    for (int step : steps) {
        if (step == kPressEscape)
            dialog.PressEscape();
        else if (step == kPressCloseBox)
            dialog.PressCloseBox();
        else
            dialog.ClickDlgButton(step);
    }
}
