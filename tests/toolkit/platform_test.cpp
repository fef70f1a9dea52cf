#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string>

#include "toolkit/app.h"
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
