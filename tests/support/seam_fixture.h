#pragma once
// The base of every fixture that opens windows: the offscreen application, the manual clock (so
// nothing fires until a test advances it), message boxes recorded instead of shown, and no modal
// driver left behind for the next test.
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "toolkit/test_seams.h"

struct ShownMessage {
    std::string text;
    std::string caption;
};

class SeamTest : public ::testing::Test {
protected:
    SeamTest() {
        EnsureTestApplication();
        ManualClock::Install();
    }

    // Dialogs held by a derived fixture are destroyed after TearDown; the clock stays manual until
    // they are gone, or their armed timers would turn into real ones for the next test.
    ~SeamTest() override {
        ClearSeams();
        ManualClock::Uninstall();
    }

    void SetUp() override {
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            m_messages.push_back({text, caption});
        });
    }

    void TearDown() override { ClearSeams(); }

    // Where a test writes a picture for a person to look at: one folder for all test programs.
    static std::string ScreenshotPath(const std::string& name) {
        QDir().mkpath(QUORLIN_SCREENSHOT_DIR);
        return std::string(QUORLIN_SCREENSHOT_DIR) + "/" + name + ".png";
    }

    std::vector<ShownMessage> m_messages;

private:
    static void ClearSeams() {
        SetModalDriver(nullptr);
        SetMessageBoxRecorder(nullptr);
    }
};
