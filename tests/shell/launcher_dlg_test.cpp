/*
 * Drives the launcher dialog through its controls, keys and menu, and checks the global settings
 * it leaves for the table. The fixture creates a launcher for each test and answers each table by
 * closing it at once; tests that need to look inside a table give their own answer, which runs
 * while the table is open. Dialogs opened on the way are recorded in m_opened, which tests clear
 * before a step they want to see alone. Tests that send real keys first make the launcher the
 * active window, because keyboard focus depends on it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <cctype>
#include <cstring>
#include <set>

#include "res/resource_ids.h"
#include "res/templates.h"
#include "shell_fixture.h"
#include "shown_names.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

std::vector<std::string> Entries(const CComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetLBText(i));
    return entries;
}

// The three lists a launcher can offer. The position of an entry plus 1 is its game type, so
// "Teams of 3" is type 3.
const std::vector<std::string> kCutthroatOnly{"Cutthroat"};
const std::vector<std::string> kUpToTeamsOf2{"Cutthroat", "Teams of 2"};
const std::vector<std::string> kAllTypes{"Cutthroat", "Teams of 2", "Teams of 3"};

class LauncherTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Answer(IDD_TABLE, [](CDialog& table) { table.PressCloseBox(); });
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // launcher that was not created.
        ASSERT_TRUE(m_launcher.Create());
    }

    // These two hide the fixture's helpers of the same name, so the calls inside must name
    // ShellTest to reach them.
    void ChoosePlayers(u32 players) { ShellTest::ChoosePlayers(m_launcher, players); }
    void ChooseType(u32 type) { ShellTest::ChooseType(m_launcher, type); }

    CLauncherDlg m_launcher;
};

TEST_F(LauncherTest, StartsWithFourPlayersInTeamsOfTwoAndBothOptionsOff) {
    EXPECT_EQ(Entries(m_launcher.m_cbPlayers), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    // Entry 2 of the list is "4", and entry 1 of the game types below is "Teams of 2".
    EXPECT_EQ(m_launcher.m_cbPlayers.GetCurSel(), 2);
    EXPECT_EQ(Entries(m_launcher.m_cbGameType), kUpToTeamsOf2);
    EXPECT_EQ(m_launcher.m_cbGameType.GetCurSel(), 1);
    EXPECT_EQ(g_nPlayers, 4u);
    EXPECT_EQ(g_nGameType, 2u);
    EXPECT_FALSE(m_launcher.IsDlgButtonChecked(IDC_SHOW_ALL_CARDS));
    EXPECT_FALSE(m_launcher.IsDlgButtonChecked(IDC_DOUBLE_SHOOTS));
    // Screen readers name the combos by their labels, not only by their values.
    EXPECT_EQ(m_launcher.GetAccessibleName(IDC_PLAYERS), "Number of players");
    EXPECT_EQ(m_launcher.GetAccessibleName(IDC_GAME_TYPE), "Game type");

    m_launcher.ClickDlgButton(IDC_START_GAME);
    // Read after the click because starting the game works out the sides: 4 players in teams of 2
    // give 2.
    EXPECT_EQ(g_nSides, 2u);
}

TEST_F(LauncherTest, ChangingPlayersKeepsTheGameTypeWhereItFitsElseFallsBack) {
    struct Step {
        const char* what;
        u32 players;  // 0: choose the type instead
        u32 type;     // the type chosen, or expected after a players change
        const std::vector<std::string>* offered;
    };
    // The steps build on one another and must stay in this order. From four players in Teams of 2,
    // going to five leaves Cutthroat alone; going back to four offers Teams of 2 again but does
    // not select it, since the earlier choice is not remembered.
    const Step steps[] = {
        {"5 players drop Teams of 2", 5, 1, &kCutthroatOnly},
        {"4 players offer it again, Cutthroat stays", 4, 1, &kUpToTeamsOf2},
        {"choose Teams of 2", 0, 2, &kUpToTeamsOf2},
        {"6 players keep Teams of 2", 6, 2, &kAllTypes},
        {"choose Teams of 3", 0, 3, &kAllTypes},
        {"4 players cannot keep Teams of 3", 4, 1, &kUpToTeamsOf2},
        {"6 again keeps Cutthroat", 6, 1, &kAllTypes},
        {"choose Teams of 3", 0, 3, &kAllTypes},
        {"3 players", 3, 1, &kCutthroatOnly},
        {"2 players", 2, 1, &kCutthroatOnly},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.players != 0)
            ChoosePlayers(step.players);
        else
            ChooseType(step.type);
        EXPECT_EQ(Entries(m_launcher.m_cbGameType), *step.offered);
        EXPECT_EQ(m_launcher.m_cbGameType.GetCurSel(), static_cast<int>(step.type) - 1);
        EXPECT_EQ(g_nGameType, step.type);
    }
}

TEST_F(LauncherTest, StartGameDividesPlayersIntoSidesForEveryCombination) {
    // The sides are the players divided by the type, which is also the team size: 6 players of
    // type 2 give 3 sides. The rows cover each type offered for each number of players.
    const struct {
        u32 players, type, sides;
    } cases[] = {{2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {4, 2, 2}, {5, 1, 5}, {6, 1, 6}, {6, 2, 3}, {6, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, type " << c.type);
        // The players must be set before the type, because a type can be chosen just while the
        // number of players offers it.
        ChoosePlayers(c.players);
        ChooseType(c.type);
        // Drops the table of the pass before, so that the check below sees one table for this
        // click.
        m_opened.clear();
        m_launcher.ClickDlgButton(IDC_START_GAME);
        EXPECT_EQ(g_nPlayers, c.players);
        EXPECT_EQ(g_nSides, c.sides);
        EXPECT_EQ(OpenedTemplates(), std::vector<int>{IDD_TABLE});
    }
}

TEST_F(LauncherTest, AListWithNoEntrySelectedKeepsTheLastChoice) {
    ChoosePlayers(6);
    ChooseType(3);
    // An index of -1 leaves a list with nothing selected. The launcher must then put its last
    // choice back: entry 4 for six players and entry 2 for Teams of 3.
    Choose(m_launcher, IDC_PLAYERS, -1);
    Choose(m_launcher, IDC_GAME_TYPE, -1);
    EXPECT_EQ(m_launcher.m_cbPlayers.GetCurSel(), 4);
    EXPECT_EQ(m_launcher.m_cbGameType.GetCurSel(), 2);

    m_launcher.ClickDlgButton(IDC_START_GAME);
    EXPECT_EQ(g_nPlayers, 6u);
    EXPECT_EQ(g_nGameType, 3u);
    EXPECT_EQ(g_nSides, 2u);
}

TEST_F(LauncherTest, OptionBoxesFollowTheirCheckState) {
    const struct {
        int id;
        // Each box is paired with the address of its setting, so one loop can check that the two
        // change together.
        bool* setting;
    } boxes[] = {{IDC_SHOW_ALL_CARDS, &g_bShowAllCards}, {IDC_DOUBLE_SHOOTS, &g_bDoubleShoots}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.id);
        m_launcher.ClickDlgButton(box.id);
        EXPECT_TRUE(*box.setting);
        m_launcher.ClickDlgButton(box.id);
        EXPECT_FALSE(*box.setting);
    }
    // With just one box ticked, the other setting must stay off, which shows that the boxes do not
    // share one.
    m_launcher.ClickDlgButton(IDC_DOUBLE_SHOOTS);
    EXPECT_FALSE(g_bShowAllCards);
    EXPECT_TRUE(g_bDoubleShoots);
}

TEST_F(LauncherTest, SystemMenuAboutItemOpensTheAboutBox) {
    m_launcher.DispatchSysCommand(IDM_ABOUTBOX);
    m_launcher.DispatchSysCommand(IDM_ABOUTBOX | 0x3);  // the low four bits are the platform's
    EXPECT_EQ(OpenedTemplates(), (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
    EXPECT_EQ(m_opened[0].caption, "About Quorlin");

    m_opened.clear();
    // 0x10 is the lowest bit above the four that are ignored, so this is a different command and
    // must open nothing.
    m_launcher.DispatchSysCommand(IDM_ABOUTBOX + 0x10);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(LauncherTest, EnterTogglesAFocusedBoxAndAwayFromBoxesAndButtonsClosesItLikeExit) {
    const struct {
        int id;
        bool* setting;
    } boxes[] = {{IDC_SHOW_ALL_CARDS, &g_bShowAllCards},
                 {IDC_DOUBLE_SHOOTS, &g_bDoubleShoots},
                 {IDC_COMPUTER_SEAT_FIRST, &g_bComputerSeat[0]},
                 {IDC_COMPUTER_SEAT_FIRST + 3, &g_bComputerSeat[3]}};
    // Without an active window the focus would not be on the box, and the keys sent below would
    // miss it.
    QApplication::setActiveWindow(m_launcher.GetImpl().window);
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.id);
        m_launcher.GotoDlgCtrl(box.id);
        ASSERT_EQ(m_launcher.GetFocusId(), box.id);
        // Enter is tried in two ways: first as a real key sent to the focused widget, which ticks
        // the box, then through the dialog's own PressEnter, which unticks it.
        QTest::keyClick(m_launcher.GetImpl().window->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(m_launcher.IsDlgButtonChecked(box.id));
        EXPECT_TRUE(*box.setting);
        m_launcher.PressEnter();
        EXPECT_FALSE(m_launcher.IsDlgButtonChecked(box.id));
        EXPECT_FALSE(*box.setting);
        EXPECT_TRUE(m_launcher.IsOpen());
    }
    // The players list is neither a box nor a button, so Enter closes the launcher. This has to
    // come last, as the checks above need it open.
    m_launcher.GotoDlgCtrl(IDC_PLAYERS);
    m_launcher.PressEnter();
    EXPECT_FALSE(m_launcher.IsOpen());
}

// The keyboard goes through the choices in the order they are read, then the buttons.
TEST_F(LauncherTest, TabGoesThroughTheListsAllTheBoxesThenTheButtons) {
    QApplication::setActiveWindow(m_launcher.GetImpl().window);
    m_launcher.GotoDlgCtrl(IDC_PLAYERS);
    std::vector<int> order{m_launcher.GetFocusId()};
    // There are 13 stops, so the thirteenth press comes back to the players list, and the order
    // holds 14 entries with that list at both ends.
    for (int press = 0; press < 13; ++press) {
        QTest::keyClick(m_launcher.GetImpl().window->focusWidget(), Qt::Key_Tab);
        order.push_back(m_launcher.GetFocusId());
    }
    const int seat1 = IDC_COMPUTER_SEAT_FIRST;
    EXPECT_EQ(order, (std::vector<int>{IDC_PLAYERS, IDC_GAME_TYPE, IDC_SHOW_ALL_CARDS, IDC_DOUBLE_SHOOTS, seat1,
                                       seat1 + 1, seat1 + 2, seat1 + 3, IDC_PICK_NAMES, IDC_DEFAULTS, IDC_START_GAME,
                                       IDC_HELP, ID_DIALOG_CANCEL, IDC_PLAYERS}));
}

TEST_F(LauncherTest, ScreenReadersHearEachSeatBoxAndEachListWithItsLabel) {
    // Gives the name a screen reader would be told for a control. A control with no accessible
    // interface gives an empty name, so the check fails without reading through a null pointer.
    auto nameOf = [this](int id) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(m_launcher.GetImpl().Control(id));
        return read ? read->text(QAccessible::Name).toStdString() : std::string();
    };
    for (u32 seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(nameOf(IDC_COMPUTER_SEAT_FIRST + static_cast<int>(seat) - 1), "Seat " + std::to_string(seat));

    const struct {
        int list;
        const char* label;
    } lists[] = {{IDC_PLAYERS, "Number of players"}, {IDC_GAME_TYPE, "Game type"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.label);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(m_launcher.GetImpl().Control(list.list));
        ASSERT_NE(read, nullptr);
        // Each relation pairs an accessible object with the kind of relation, and the first of the
        // pair is the label. Exactly one is expected, so that a list is not announced with two
        // names.
        const auto labels = read->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name).simplified().toStdString(), list.label);
    }
}

// The menu key asks for the window's menu wherever the keyboard is; the players field's own
// edit menu would offer Cut, Copy and Paste instead.
TEST_F(LauncherTest, TheMenuKeyOpensTheWindowMenuWhereverTheFocusIs) {
    QApplication::setActiveWindow(m_launcher.GetImpl().window);
    QMenu* menu = m_launcher.GetImpl().window->SystemMenu();
    ASSERT_NE(menu, nullptr);
    for (int id :
         std::vector<int>{IDC_PLAYERS, IDC_GAME_TYPE, IDC_DOUBLE_SHOOTS, IDC_COMPUTER_SEAT_FIRST + 1, IDC_START_GAME}) {
        SCOPED_TRACE(id);
        m_launcher.GotoDlgCtrl(id);
        QWidget* focused = m_launcher.GetImpl().window->focusWidget();
        ASSERT_NE(focused, nullptr);
        // The event is marked as coming from the keyboard, which is what sets the menu key apart
        // from a right click. It goes straight to the focused widget, the one that would otherwise
        // show a menu of its own.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), focused->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(focused, &menuKey);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        // Hidden again so that the next control cannot pass on a menu that is still open.
        menu->hide();
    }
    m_opened.clear();
    // The item is found by its text and triggered, to show that this menu leads to the About box
    // and not just that it appears.
    for (QAction* action : menu->actions())
        if (action->text() == "&About Quorlin...") action->trigger();
    EXPECT_EQ(OpenedTemplates(), std::vector<int>{IDD_ABOUTBOX});
}

// A late "&Start game" click that got past the open table reaches the launcher's handler.
TEST_F(LauncherTest, StartGameWhileATableIsOpenOpensNoSecondTable) {
    int tables = 0;
    Answer(IDD_TABLE, [this, &tables](CDialog& table) {
        // Just the first table sends the late click. If a second table did open, it would close at
        // once and be counted, where otherwise each table would open another without end.
        if (++tables == 1) m_launcher.DispatchClick(IDC_START_GAME);
        table.PressCloseBox();
    });
    m_launcher.ClickDlgButton(IDC_START_GAME);
    EXPECT_EQ(tables, 1);
    // Once that table has closed, the next Start opens the next game.
    m_launcher.ClickDlgButton(IDC_START_GAME);
    EXPECT_EQ(tables, 2);
    EXPECT_EQ(OpenedTemplates(), (std::vector<int>{IDD_TABLE, IDD_TABLE}));
}

TEST_F(LauncherTest, TwoGamesInARowEachStartFreshWithTheNamesKept) {
    g_strPlayerName[0] = "Ann";
    g_strPlayerName[2] = "Cyd";
    // Copies of what a table showed, taken while it was open, because the table is no longer there
    // to ask once the click on Start game returns.
    struct TableSeen {
        u32 dealer;
        int logLines;
        std::string seat1, seat2, seat3;
    };
    std::vector<TableSeen> seen;
    Answer(IDD_TABLE, [&seen](CDialog& dialog) {
        // The cast to a reference throws if the dialog is not a table, so a wrong dialog fails the
        // test at this point.
        auto& table = dynamic_cast<CTableDlg&>(dialog);
        seen.push_back({table.Engine().Dealer(), table.m_lbLog.GetCount(), table.GetDlgItemText(PanelFrameId(1)),
                        table.GetDlgItemText(PanelFrameId(2)), table.GetDlgItemText(PanelFrameId(3))});
        table.PressCloseBox();
    });

    m_launcher.ClickDlgButton(IDC_START_GAME);
    m_launcher.ClickDlgButton(IDC_START_GAME);

    ASSERT_EQ(seen.size(), 2u);
    for (const TableSeen& table : seen) {
        // The same values are expected of both tables, so a dealer or log lines carried over from
        // the first game would show up in the second.
        EXPECT_EQ(table.dealer, 1u);
        EXPECT_EQ(table.logLines, 0);
        EXPECT_EQ(table.seat1, Shown("[Ann]"));
        // Seat 2 was given no name, so it shows its number, without the brackets that the chosen
        // names have.
        EXPECT_EQ(table.seat2, "Player 2");
        EXPECT_EQ(table.seat3, Shown("[Cyd]"));
    }
    EXPECT_EQ(g_strPlayerName[0], "Ann");
    EXPECT_EQ(g_nSides, 2u);
}

TEST_F(LauncherTest, ComputerPlaysBoxesStartUntickedAnswerTheirMnemonicsAndLastAcrossGames) {
    // Seats count from 1 while the box ids count up from the first one, so seat 4 has the first id
    // plus 3.
    auto box = [](u32 seat) { return IDC_COMPUTER_SEAT_FIRST + static_cast<int>(seat) - 1; };
    for (u32 seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(m_launcher.IsDlgButtonChecked(box(seat))) << "seat " << seat;
        EXPECT_FALSE(g_bComputerSeat[seat - 1]) << "seat " << seat;
    }

    // Every mnemonic of the launcher belongs to one control.
    std::set<char> letters;
    for (const ControlDef& control : FindDialogTemplate(IDD_LAUNCHER)->controls) {
        // The letter after the first ampersand is the mnemonic: "&Exit" gives 'e'. Controls
        // without one are skipped.
        const char* amp = std::strchr(control.text, '&');
        if (amp == nullptr) continue;
        // Mnemonics ignore case, so the letters are compared in lower case. The inner cast is
        // needed because tolower is undefined for negative values, which a plain char may hold.
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(amp[1])));
        // The set refuses a letter it already holds, and second is then false, which names the
        // control that repeats it.
        EXPECT_TRUE(letters.insert(letter).second) << "'" << letter << "' in \"" << control.text << "\"";
    }

    QApplication::setActiveWindow(m_launcher.GetImpl().window);
    // Seat 1 is left out on purpose of the keys sent, so the expected pattern has one unticked box
    // and shows that each key reaches its own seat.
    for (Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_4})
        QTest::keyClick(m_launcher.GetImpl().window, key, Qt::AltModifier);
    const std::vector<bool> expected{false, true, true, true};
    EXPECT_EQ(std::vector<bool>(std::begin(g_bComputerSeat), std::end(g_bComputerSeat)), expected);

    std::vector<std::vector<bool>> computersSeen;
    // Asks each open table which seats the computer plays. Two games are started, and both must
    // report the same seats, after which the boxes must still be ticked as before.
    Answer(IDD_TABLE, [&computersSeen](CDialog& dialog) {
        auto& table = dynamic_cast<CTableDlg&>(dialog);
        std::vector<bool> computers;
        for (u32 seat = 1; seat <= 4; ++seat) computers.push_back(table.IsComputerSeat(seat));
        computersSeen.push_back(computers);
        table.PressCloseBox();
    });
    m_launcher.ClickDlgButton(IDC_START_GAME);
    m_launcher.ClickDlgButton(IDC_START_GAME);
    EXPECT_EQ(computersSeen, (std::vector<std::vector<bool>>{expected, expected}));
    for (u32 seat = 1; seat <= 4; ++seat) EXPECT_EQ(m_launcher.IsDlgButtonChecked(box(seat)), expected[seat - 1]);

    // The boxes still work after two games: this click unticks seat 3, which is index 2 of the
    // setting.
    m_launcher.ClickDlgButton(box(3));
    EXPECT_FALSE(g_bComputerSeat[2]);
}

}  // namespace
