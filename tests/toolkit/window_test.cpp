// SPDX-License-Identifier: GPL-3.0-or-later
// The window: placement on its screen, accessible names, the system menu item, the Alt key.
#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include "res/resource_ids.h"
#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit_fixture.h"

// Checks real dialogs through both their public calls and the window behind them, reached by
// GetImpl. The tests cover where a window lands, what names its controls report, how large a
// picture is, and how menu commands, the Alt key and titles get through. Each test creates its
// dialogs first, since the window and controls it examines have to exist. Those using the sample
// template must also add it before they name its id.
TEST_F(ToolkitTest, MoveWindowToKeepsTheWindowWhollyOnItsScreenMovingAsLittleAsNeeded) {
    CDialog bid(130);
    ASSERT_TRUE(bid.Create());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The size is read before the first move, so the expected positions and the later width check
    // share one reference.
    const int w = bid.GetWindowScreenRect().Width(), h = bid.GetWindowScreenRect().Height();
    struct Case {
        QPoint asked, placed;
    };
    // QRect's right() and bottom() are the last pixel inside the area, hence the + 1. On an area
    // 800 wide starting at 0, right() is 799, and a window 300 wide is placed at 799 + 1 - 300 =
    // 500. Only the axis that overflows is corrected: the second case keeps its y and the third
    // its x.
    const Case cases[] = {
        {area.topLeft() + QPoint(40, 30), area.topLeft() + QPoint(40, 30)},
        {QPoint(area.right() - 5, area.top() + 10), QPoint(area.right() + 1 - w, area.top() + 10)},
        {QPoint(area.left() + 10, area.bottom()), QPoint(area.left() + 10, area.bottom() + 1 - h)},
        {QPoint(area.left() - 50, area.top() - 20), area.topLeft()},
        {QPoint(area.right() + 300, area.bottom() + 300), QPoint(area.right() + 1 - w, area.bottom() + 1 - h)},
    };
    for (const Case& c : cases) {
        bid.MoveWindowTo(c.asked.x(), c.asked.y());
        const CRect placed = bid.GetWindowScreenRect();
        EXPECT_EQ(QPoint(placed.left, placed.top), c.placed) << c.asked.x() << "," << c.asked.y();
        EXPECT_EQ(placed.Width(), w);
    }
}

// With no name set, a control is named from its own content: the button's caption without the
// mnemonic mark, so "&Discard" gives "Discard", the group's caption, or what its picture shows. A
// name set explicitly takes precedence and outlasts a later change of text.
TEST_F(ToolkitTest, ControlsAreNamedForScreenReadersFromTextsAndPictures) {
    AddSampleTemplate();
    CDialog sample(kSampleTemplate);
    ASSERT_TRUE(sample.Create());
    EXPECT_EQ(sample.GetAccessibleName(kSampleOwnerDraw), "Discard");
    EXPECT_EQ(sample.GetAccessibleName(kSampleGroup), "Player 1");
    EXPECT_EQ(sample.GetAccessibleName(kSamplePicture), "No card");

    // The names themselves are the artwork's; a new picture renames its control.
    sample.SetPictureBitmap(kSamplePicture, IDB_CARD_FIRST + 26);
    EXPECT_EQ(sample.GetPictureBitmap(kSamplePicture), IDB_CARD_FIRST + 26);
    EXPECT_EQ(sample.GetAccessibleName(kSamplePicture), "Ace of hearts");

    sample.SetAccessibleName(kSampleCheck, "Keep card 1");
    EXPECT_EQ(sample.GetAccessibleName(kSampleCheck), "Keep card 1");
    sample.SetAccessibleDescription(kSampleCheck, "Ace of hearts");
    EXPECT_EQ(sample.GetAccessibleDescription(kSampleCheck), "Ace of hearts");
    // No control has this id, and the answer is an empty string rather than a failure.
    EXPECT_EQ(sample.GetAccessibleDescription(4242), "");
    sample.SetAccessibleName(kSampleOwnerDraw, "Seat 1 action");
    sample.SetDlgItemText(kSampleOwnerDraw, "&Play");  // a chosen name stays
    EXPECT_EQ(sample.GetAccessibleName(kSampleOwnerDraw), "Seat 1 action");
}

// The template gives this control 19 by 27 dialog units, but the size expected is the bitmap's, in
// pixels. Layout code therefore can't rely on the template's size for pictures.
TEST_F(ToolkitTest, PicturesShowTheirBitmapAtItsOwnSize) {
    AddSampleTemplate();
    CDialog sample(kSampleTemplate);
    ASSERT_TRUE(sample.Create());
    const CRect picture = sample.GetControlScreenRect(kSamplePicture);
    EXPECT_EQ(picture.Width(), 52);
    EXPECT_EQ(picture.Height(), 75);
}

TEST_F(ToolkitTest, SystemMenuItemDispatchesItsCommand) {
    RecordingDialog launcher(102);
    ASSERT_TRUE(launcher.Create());
    launcher.AddSystemMenuItem(16, LoadResourceString(IDS_ABOUTBOX));
    // The menu belongs to the window behind the dialog, so the test reaches through GetImpl to
    // trigger the item as a user would.
    QMenu* menu = launcher.GetImpl().window->SystemMenu();
    ASSERT_NE(menu, nullptr);
    QAction* about = nullptr;
    // The item is found by its text, mnemonic mark included. If none matches, about stays null and
    // the ASSERT below stops the test before it is used.
    for (QAction* action : menu->actions())
        if (action->text() == "&About Quorlin...") about = action;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(menu->actions().front()->isSeparator());
    about->trigger();
    // Triggering the action must hand OnSysCommand the id given to AddSystemMenuItem, once.
    EXPECT_EQ(launcher.sysCommands, (std::vector<int>{16}));
}

TEST_F(ToolkitTest, AltKeyGoesToThisWindowOnlyAsOnePressAndRelease) {
    CDialog bid(130), other(131);
    ASSERT_TRUE(bid.Create());
    ASSERT_TRUE(other.Create());
    // Each recorder filters the events of one window, so a key that went to the wrong dialog would
    // show up in atOther.
    KeyRecorder atBid, atOther;
    bid.GetImpl().window->installEventFilter(&atBid);
    other.GetImpl().window->installEventFilter(&atOther);
    bid.PostAltKey();
    // The key press is posted rather than sent, so the event loop has to run before the recorders
    // are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(atBid.keys, OneAltTap());
    EXPECT_TRUE(atOther.keys.empty());
}

TEST_F(ToolkitTest, WindowTitlesAreExactlyTheCaptions) {
    // A display name is what the platform would append to every title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    struct Case {
        int templateId;
        const char* title;
    };
    // The titles are compared whole, first as the template gives them and then after
    // SetWindowText, so anything appended at either stage would fail.
    const Case cases[] = {{IDD_TABLE, "Marl"}, {IDD_LAUNCHER, "Quorlin"}, {IDD_NAME, "Select your name"}};
    for (const Case& c : cases) {
        CDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.GetImpl().window->windowTitle().toStdString(), c.title);
        dialog.SetWindowText("Player 3");
        EXPECT_EQ(dialog.GetImpl().window->windowTitle().toStdString(), "Player 3");
    }
}
