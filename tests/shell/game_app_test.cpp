/*
 * Starts the application object with a scripted launcher that closes at once, and checks that this
 * is the one dialog opened, with four players set, and that InitInstance returns false.
 */
#include "shell/game_app.h"

#include <gtest/gtest.h>

#include "res/resource_ids.h"
#include "shell_fixture.h"

namespace {

using GameAppTest = ShellTest;

TEST_F(GameAppTest, ShowsTheLauncherAndEndsWhenItCloses) {
    u32 playersShown = 0;
    Answer(IDD_LAUNCHER, [&playersShown](CDialog& launcher) {
        playersShown = g_nPlayers;
        launcher.ClickDlgButton(IDCANCEL);  // "&Exit"
    });
    CGameApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(OpenedTemplates(), std::vector<int>{IDD_LAUNCHER});
    EXPECT_EQ(m_opened[0].caption, "Quorlin");
    EXPECT_EQ(playersShown, 4u);
}

}  // namespace
