// SPDX-License-Identifier: GPL-3.0-or-later
// The interface font on a system whose only fonts are the Liberation family (the package's
// dependency): fontconfig answers Qt's default family with Liberation Mono there, and menus and
// message boxes would be monospaced. Its own program, as fontconfig is read once per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include "toolkit/test_seams.h"

namespace {

constexpr char kLiberationFonts[] = "/usr/share/fonts/truetype/liberation2";

// The font the widget's text is drawn in, as fontconfig resolved it.
QFontInfo ResolvedFont(const QWidget& widget) { return QFontInfo(widget.font()); }

TEST(InterfaceFont, IsProportionalWithOnlyTheLiberationFonts) {
    if (!QDir(QString::fromLatin1(kLiberationFonts)).exists()) GTEST_SKIP() << "no " << kLiberationFonts;
    EnsureTestApplication();
    QMenu menu;
    QMessageBox box;
    for (const QWidget* widget : {static_cast<const QWidget*>(&menu), static_cast<const QWidget*>(&box)}) {
        const QFontInfo font = ResolvedFont(*widget);
        EXPECT_FALSE(font.fixedPitch()) << widget->metaObject()->className() << ": " << font.family().toStdString();
        EXPECT_EQ(font.family().toStdString(), "Liberation Sans") << widget->metaObject()->className();
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Only the Liberation fonts, with the system's rules (aliases, preferences) as they are.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly)) return 1;
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                                "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
                     .arg(QString::fromLatin1(kLiberationFonts), dir.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    return RUN_ALL_TESTS();
}
