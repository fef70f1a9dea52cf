// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every fixture that opens windows: the offscreen application, the manual clock (so
// nothing fires until a test advances it), message boxes recorded instead of shown, Yes/No
// questions answered from the test, the user's configuration in a temporary folder, and no modal
// driver left behind for the next test.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "res/artwork.h"
#include "temporary_user_dirs.h"

#include "toolkit/dialog.h"
#include "toolkit/dialog_impl.h"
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
        SetQuestionAnswerer([this](const std::string& text, const std::string& caption) {
            m_questions.push_back({text, caption});
            return m_answer;
        });
    }

    void TearDown() override { ClearSeams(); }

    // Where a test writes a picture for a person to look at: one folder for all test programs.
    static std::string ScreenshotPath(const std::string& name) {
        QDir().mkpath(QUORLIN_SCREENSHOT_DIR);
        return std::string(QUORLIN_SCREENSHOT_DIR) + "/" + name + ".png";
    }

    // A picture control and the bitmap a screenshot must show in it.
    using ShownBitmap = std::pair<int, int>;

    // Writes the window as it looks now for a person to look at, and reads the file back: it must
    // be the window's size, show more than one colour, and show each bitmap listed in its picture.
    static void ExpectScreenshot(CDialog& dialog, const std::string& name, const std::vector<ShownBitmap>& shown = {}) {
        const std::string path = ScreenshotPath(name);
        ASSERT_TRUE(SaveScreenshot(dialog, path)) << path;
        const QImage shot(QString::fromStdString(path));
        ASSERT_FALSE(shot.isNull()) << path;
        const QWidget* window = dialog.GetImpl().window;
        EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio()) << path;
        const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
        bool varied = false;
        for (int y = 0; y < pixels.height() && !varied; ++y)
            for (int x = 0; x < pixels.width() && !varied; ++x) varied = pixels.pixel(x, y) != pixels.pixel(0, 0);
        EXPECT_TRUE(varied) << path << " is blank";
        for (const auto& [id, bitmap] : shown) {
            EXPECT_TRUE(ShotShowsBitmap(dialog, pixels, id, bitmap))
                << path << ": control " << id << " should show bitmap " << bitmap;
        }
    }

    // Whether every opaque pixel of the bitmap is in the shot where the picture control stands.
    static bool ShotShowsBitmap(CDialog& dialog, const QImage& shot, int id, int bitmap) {
        const QWidget* window = dialog.GetImpl().window;
        const QWidget* picture = dialog.GetImpl().Control(id);
        if (!window || !picture || !picture->isVisible()) return false;
        const qreal ratio = window->devicePixelRatio();
        const QImage expected = CardBitmap(bitmap, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint origin = picture->mapTo(window, QPoint(0, 0)) * ratio;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                if (qAlpha(want) != 255) continue;
                const QPoint at = origin + QPoint(x, y);
                if (!shot.valid(at) || (shot.pixel(at) & 0xFFFFFF) != (want & 0xFFFFFF)) return false;
            }
        }
        return true;
    }

    TemporaryUserDirs m_userDirs;  // first made, last gone: the dialogs never see the user's files
    std::vector<ShownMessage> m_messages;
    std::vector<ShownMessage> m_questions;  // Yes/No questions, answered with m_answer
    int m_answer = IDYES;

private:
    static void ClearSeams() {
        SetModalDriver(nullptr);
        SetMessageBoxRecorder(nullptr);
        SetQuestionAnswerer(nullptr);
    }
};
