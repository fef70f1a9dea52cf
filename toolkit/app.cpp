#include "app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

#include "app_identity.h"
#include "display_check.h"
#include "interface_font.h"
#include "res/artwork.h"
#include "translations.h"

void ApplyProgramIdentity() {
    // No display name: on X11 Qt would append it to every window title, and the narrow
    // prompts' titles are their seats' names.
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    // Ties the windows to the desktop entry: the Wayland app id, and the entry's name that task
    // bars and docks look up for the icon (on X11 through the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryName));
    QApplication::setWindowIcon(ProgramIcon());  // drawn only when a window first shows it
    KeepInterfaceFontProportional();
}

int CWinApp::Run(int argc, char** argv) {
    const std::string noDisplay = DisplayUnavailableReason(argc, argv);
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s: cannot open a display: %s\n", kProgramName, noDisplay.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    ReleaseDisplayProbe();
    ApplyProgramIdentity();
    InstallTranslations();
    if (!InitInstance()) return 0;
    return QApplication::exec();
}

std::string AppName() {
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) return name.toStdString();
    }
    return kProgramName;
}

std::string ExecutableDirectory() {
    if (!QCoreApplication::instance()) return std::string();
    const QString directory = QCoreApplication::applicationDirPath();
    return directory.isEmpty() ? std::string() : directory.toStdString() + "/";
}

std::string InstalledDataDirectory() { return InstalledDataDirectoryFrom(ExecutableDirectory()); }

std::string InstalledDataDirectoryFrom(const std::string& executableDirectory) {
    if (executableDirectory.empty()) return QUORLIN_DATADIR;
    const QString path =
        QDir::cleanPath(QString::fromStdString(executableDirectory) + QStringLiteral(QUORLIN_DATADIR_FROM_BIN));
    return path.toStdString() + "/";
}

bool FileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

bool OpenDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
