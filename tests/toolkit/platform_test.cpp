#include <gtest/gtest.h>

#include <QGuiApplication>

#include <clocale>
#include <ctime>
#include <string>

#include "toolkit/app.h"
#include "toolkit/debug_channel.h"
#include "toolkit/test_seams.h"

// An installed program finds its data beside its own bin directory, whatever the prefix.
TEST(PlatformTest, DataDirectoryFollowsTheExecutablesPlace) {
    EnsureTestApplication();
    const std::string bin = ExecutableDirectory();
    ASSERT_FALSE(bin.empty());
    ASSERT_EQ(bin.back(), '/');
    const std::string prefix = bin.substr(0, bin.find_last_of('/', bin.size() - 2) + 1);
    EXPECT_EQ(InstalledDataDirectory(), prefix + "share/quorlin/");
}

// The windows name their desktop entry (the Wayland app id; task bars look the icon up by it).
TEST(PlatformTest, WindowsNameTheDesktopEntry) {
    EnsureTestApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "org.quorlin.quorlin");
}

// The syslog time stamp keeps the C locale's month under any locale the system has: journald
// reads the identifier only after a stamp it can parse.
TEST(PlatformTest, SyslogStampIsTheCLocalesUnderAnyLocale) {
    std::tm december{};
    december.tm_year = 126;
    december.tm_mon = 11;
    december.tm_mday = 9;
    december.tm_hour = 7;
    december.tm_min = 5;
    december.tm_sec = 9;
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"fr_FR.UTF-8", "ja_JP.UTF-8", "he_IL.UTF-8", "C"}) {
        std::setlocale(LC_ALL, locale);  // a locale the system lacks leaves the one before
        EXPECT_EQ(SyslogHeader(december), "<15>Dec  9 07:05:09 ") << locale;
    }
    std::setlocale(LC_ALL, before.c_str());
}
