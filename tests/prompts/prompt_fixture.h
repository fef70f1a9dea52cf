#pragma once
// Each prompt test runs its dialog's real modal path on a manual clock, with a script for the user.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "model/settings.h"
#include "toolkit/dialog.h"
#include "toolkit/test_seams.h"

class PromptTest : public ::testing::Test {
protected:
    struct ShownMessage {
        std::string text;
        std::string caption;
    };

    void SetUp() override {
        EnsureTestApplication();
        ResetSettings();
        ManualClock::Install();
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            m_messages.push_back({text, caption});
        });
    }

    void TearDown() override {
        SetModalDriver({});
        SetMessageBoxRecorder({});
        ManualClock::Uninstall();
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
            if (timer.dialog == &dialog)
                return true;
        return false;
    }

    static std::string ScreenshotPath(const std::string& name) {
        return std::string(QUORLIN_SCREENSHOT_DIR) + "/" + name + ".png";
    }

    std::vector<ShownMessage> m_messages;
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
