// SPDX-License-Identifier: GPL-3.0-or-later
// The seams that let tests drive modal loops and message boxes, take screenshots and start
// the application object.
#include <QApplication>
#include <QPixmap>
#include <utility>

#include "app_identity.h"
#include "dialog.h"
#include "dialog_impl.h"
#include "seams_internal.h"
#include "test_seams.h"

namespace {
std::function<void(CDialog&)>& Driver() {
    static std::function<void(CDialog&)> driver;
    return driver;
}

std::function<void(const std::string&, const std::string&)>& Recorder() {
    static std::function<void(const std::string&, const std::string&)> recorder;
    return recorder;
}
}  // namespace

void SetModalDriver(std::function<void(CDialog&)> driver) { Driver() = std::move(driver); }

std::function<void(CDialog&)> CurrentModalDriver() { return Driver(); }

void SetMessageBoxRecorder(std::function<void(const std::string&, const std::string&)> recorder) {
    Recorder() = std::move(recorder);
}

bool RecordMessageBox(const std::string& text, const std::string& caption) {
    if (!Recorder()) return false;
    auto recorder = Recorder();  // a copy: the recorder may replace itself
    recorder(text, caption);
    return true;
}

bool SaveScreenshot(CDialog& dialog, const std::string& path) {
    QWidget* window = dialog.GetImpl().window;
    return window && window->grab().save(QString::fromStdString(path), "PNG");
}

void EnsureTestApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorlin";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as the program's own application object does.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    ApplyProgramIdentity();
}
