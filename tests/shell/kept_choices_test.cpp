/*
 * Checks that the launcher's choices survive from one run to the next through the user's
 * configuration file. A run is played by OpenLauncher, which resets the global settings and
 * creates a launcher that reads the file; Choose then works its controls, and Shown reads them
 * back and compares them with the settings. Most tests leave one launcher, open another and
 * compare the two states as text made by Describe. Others write damaged files by hand or make the
 * file impossible to write.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <sstream>

#include "hostile_names.h"
#include "model/name_text.h"
#include "res/resource_ids.h"
#include "shell/kept_choices.h"
#include "shell_fixture.h"
#include "toolkit/user_config.h"

namespace {

// Seats count from 1 and their boxes have consecutive ids, so seat 3 has the first id plus 2.
int ComputerBox(u32 seat) { return IDC_COMPUTER_SEAT_FIRST + static_cast<int>(seat) - 1; }

// Turns the choices into one line of text, so that a failed comparison shows readable values side
// by side. A choice left out here would go unnoticed in the comparisons that use it.
std::string Describe(const LauncherChoices& c) {
    std::ostringstream text;
    text << c.players << " players, type " << c.gameType << ", all cards " << c.showAllCards << ", double "
         << c.doubleShoots << ", computers";
    for (bool computer : c.computerSeat) text << ' ' << computer;
    text << ", names";
    for (const std::string& name : c.names) text << " [" << name << ']';
    return text.str();
}

// Six players in Teams of 3, both options, two names and two computer seats: nothing as at start.
LauncherChoices Changed() {
    LauncherChoices choices;
    choices.players = 6;
    choices.gameType = 3;
    choices.showAllCards = true;
    choices.doubleShoots = true;
    choices.names[0] = "Ann";
    // A letter outside ASCII and an ampersand make the round trip through the file cover more than
    // plain letters.
    choices.names[5] = "Zoë & Co";
    // The arrays count from 0, so these are seats 2 and 4.
    choices.computerSeat[1] = true;
    choices.computerSeat[3] = true;
    return choices;
}

class KeptChoicesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Start game opens a table. Closing it at once lets the click return to the test.
        Answer(IDD_TABLE, [](CDialog& table) { table.PressCloseBox(); });
    }

    // A launcher as a new run of the program opens it: the settings fresh, the kept file read.
    static std::unique_ptr<CLauncherDlg> OpenLauncher() {
        // The settings are globals that outlive a launcher. Without this reset, choices left by
        // the previous launcher could pass for choices read from the file.
        ResetSettings();
        auto launcher = std::make_unique<CLauncherDlg>();
        // The ASSERT macros need a function that returns void, so this helper can report a failure
        // but not stop on it.
        EXPECT_TRUE(launcher->Create());
        return launcher;
    }

    // What the launcher's controls show; the settings must say the same.
    static LauncherChoices Shown(CLauncherDlg& launcher) {
        LauncherChoices shown;
        // The first entry stands for 2 players, so entry 2 means 4. Game types count from 1, so
        // there entry 0 means type 1.
        shown.players = static_cast<u32>(launcher.m_cbPlayers.GetCurSel() + 2);
        shown.gameType = static_cast<u32>(launcher.m_cbGameType.GetCurSel() + 1);
        shown.showAllCards = launcher.IsDlgButtonChecked(IDC_SHOW_ALL_CARDS);
        shown.doubleShoots = launcher.IsDlgButtonChecked(IDC_DOUBLE_SHOOTS);
        // The names are taken from the settings themselves, so the comparison below really tests
        // the other fields.
        std::copy(std::begin(g_strPlayerName), std::end(g_strPlayerName), shown.names);
        for (u32 seat = 1; seat <= kPlayingSeats; ++seat)
            shown.computerSeat[seat - 1] = launcher.IsDlgButtonChecked(ComputerBox(seat));
        EXPECT_EQ(launcher.m_cbGameType.GetCount(), static_cast<int>(OfferedGameTypes(shown.players)));
        EXPECT_EQ(Describe(CurrentChoices()), Describe(shown)) << "the settings differ from the controls";
        return shown;
    }

    // Makes the choices as a user does, through the controls (names as Pick Names leaves them).
    static void Choose(CLauncherDlg& launcher, const LauncherChoices& choices) {
        // The number of players goes first because it decides which game types are offered: Teams
        // of 3 can be chosen once there are six players.
        ChoosePlayers(launcher, choices.players);
        ChooseType(launcher, choices.gameType);
        // A click toggles a box, so it is made just where the box differs from the wanted state.
        if (choices.showAllCards != launcher.IsDlgButtonChecked(IDC_SHOW_ALL_CARDS))
            launcher.ClickDlgButton(IDC_SHOW_ALL_CARDS);
        if (choices.doubleShoots != launcher.IsDlgButtonChecked(IDC_DOUBLE_SHOOTS))
            launcher.ClickDlgButton(IDC_DOUBLE_SHOOTS);
        for (u32 seat = 1; seat <= kPlayingSeats; ++seat)
            if (choices.computerSeat[seat - 1] != launcher.IsDlgButtonChecked(ComputerBox(seat)))
                launcher.ClickDlgButton(ComputerBox(seat));
        std::copy(std::begin(choices.names), std::end(choices.names), g_strPlayerName);
    }

    // Replaces the whole file, making its directory first since a fresh configuration home does
    // not have it. The text is written out in full when the file object closes on return.
    static void WriteConfigFile(const QByteArray& text) {
        const QString path = QString::fromStdString(CUserConfig::FilePath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

TEST_F(KeptChoicesTest, TheFirstRunShowsTheStartValues) {
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CUserConfig::FilePath())));
    auto launcher = OpenLauncher();
    EXPECT_EQ(Describe(Shown(*launcher)), Describe(LauncherChoices{}));
    EXPECT_EQ(m_userDirs.ConfigHome() + "/quorlin/quorlin.conf", QString::fromStdString(CUserConfig::FilePath()));
    // Nothing changed, nothing written: the file costs milliseconds to write.
    launcher->ClickDlgButton(IDC_START_GAME);
    launcher->ClickDlgButton(ID_DIALOG_CANCEL);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CUserConfig::FilePath())));
}

TEST_F(KeptChoicesTest, EveryWayOfLeavingKeepsTheChoicesForTheNextRun) {
    const struct {
        const char* how;
        std::function<void(CLauncherDlg&)> leave;
    } ways[] = {
        {"Start game", [](CLauncherDlg& l) { l.ClickDlgButton(IDC_START_GAME); }},
        {"Exit", [](CLauncherDlg& l) { l.ClickDlgButton(ID_DIALOG_CANCEL); }},
        {"the close box", [](CLauncherDlg& l) { l.PressCloseBox(); }},
        {"Escape", [](CLauncherDlg& l) { l.PressEscape(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Without this, a way of leaving that keeps nothing would pass on the file written by the
        // way before it.
        QFile::remove(QString::fromStdString(CUserConfig::FilePath()));
        auto launcher = OpenLauncher();
        Choose(*launcher, Changed());
        way.leave(*launcher);
        // The first launcher is gone before the next one opens, as it would be between two runs.
        launcher.reset();

        auto next = OpenLauncher();
        EXPECT_EQ(Describe(Shown(*next)), Describe(Changed()));
    }
}

TEST_F(KeptChoicesTest, NamesComeBackAsTheyWereKept) {
    for (const HostileName& hostile : HostileNames()) {
        SCOPED_TRACE(hostile.what);
        LauncherChoices choices = Changed();
        // The name is first put through KeptName, and it is that result which must come back
        // unchanged from the file.
        for (u32 seat = 1; seat <= kSeats; ++seat) choices.names[seat - 1] = KeptName(hostile.name);
        KeepChoices(choices);
        // The comparison uses the choices themselves; the text is there for the failure message.
        EXPECT_TRUE(ReadKeptChoices() == choices) << Describe(ReadKeptChoices());
    }
}

TEST_F(KeptChoicesTest, DefaultsPutsTheStartValuesBackAndTheyAreKept) {
    auto launcher = OpenLauncher();
    Choose(*launcher, Changed());
    launcher->ClickDlgButton(IDC_DEFAULTS);
    EXPECT_EQ(Describe(Shown(*launcher)), Describe(LauncherChoices{}));

    launcher->ClickDlgButton(IDC_START_GAME);
    // Four players in Teams of 2 make 4 / 2 = 2 sides.
    EXPECT_EQ(g_nSides, 2u);
    launcher.reset();
    auto next = OpenLauncher();
    EXPECT_EQ(Describe(Shown(*next)), Describe(LauncherChoices{}));
}

// A late click that got past the open table reaches the launcher's handler.
TEST_F(KeptChoicesTest, DefaultsWhileATableIsOpenLeavesTheTablesSettingsAlone) {
    auto launcher = OpenLauncher();
    Choose(*launcher, Changed());
    // Takes the place of the answer given in SetUp. The click arrives while the table is open, and
    // the settings are compared before it closes; the controls are compared after the click on
    // Start game has returned.
    Answer(IDD_TABLE, [&launcher](CDialog& table) {
        launcher->DispatchClick(IDC_DEFAULTS);
        EXPECT_EQ(Describe(CurrentChoices()), Describe(Changed()));
        table.PressCloseBox();
    });
    launcher->ClickDlgButton(IDC_START_GAME);
    EXPECT_EQ(Describe(Shown(*launcher)), Describe(Changed()));
}

// Whatever the file holds, each value that is not one the launcher could have written gives
// that choice's start value, and the launcher shows a state it could reach by itself.
TEST_F(KeptChoicesTest, ADamagedValueGivesItsStartValueAndNeverAnIllegalLauncher) {
    // One character more than a name may have, the shortest name that is too long.
    const std::string longName(kNameCharacters + 1, 'x');
    // Each value is judged by itself. With seven players the count falls back to 4, but type 1 is
    // kept because it suits four players. In the row of computer seats, "yes" does not count as
    // true and numbers 0 and 5 are no playing seats, which leaves seat 4 alone ticked.
    const struct {
        const char* what;
        // A byte array can hold the zero bytes of the last row, which passes its length of 29
        // because a plain C string would end at the first zero.
        QByteArray file;
        std::function<void(LauncherChoices&)> expected;  // changes from the start values
    } cases[] = {
        {"an empty file", "", [](LauncherChoices&) {}},
        {"seven players", "[launcher]\nplayers=7\ngameType=1\n", [](LauncherChoices& c) { c.gameType = 1; }},
        {"one player", "[launcher]\nplayers=1\n", [](LauncherChoices&) {}},
        {"players not a number", "[launcher]\nplayers=four\n", [](LauncherChoices&) {}},
        {"players a fraction", "[launcher]\nplayers=4.5\n", [](LauncherChoices&) {}},
        {"players past any int", "[launcher]\nplayers=99999999999999999999\n", [](LauncherChoices&) {}},
        {"players a list", "[launcher]\nplayers=4, 6\n", [](LauncherChoices&) {}},
        {"players a variant", "[launcher]\nplayers=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n", [](LauncherChoices&) {}},
        {"Teams of 2 for five players", "[launcher]\nplayers=5\ngameType=2\n",
         [](LauncherChoices& c) {
             // Five players are offered Cutthroat alone, so the type becomes 1 here and not the
             // start value 2.
             c.players = 5;
             c.gameType = 1;
         }},
        {"Teams of 3 for four players", "[launcher]\nplayers=4\ngameType=3\n", [](LauncherChoices&) {}},
        {"game type 0 for six players", "[launcher]\nplayers=6\ngameType=0\n",
         [](LauncherChoices& c) { c.players = 6; }},
        {"options neither true nor false", "[launcher]\nshowAllCards=maybe\ndoubleShoots=1\n", [](LauncherChoices&) {}},
        {"computer seats that do not play",
         "[launcher]\ncomputer0=true\ncomputer3=yes\ncomputer4=true\ncomputer5=true\n",
         [](LauncherChoices& c) { c.computerSeat[3] = true; }},
        {"names no prompt could keep",
         QByteArray("[launcher]\nname1=") + longName.c_str() + "\nname2=Ann\\tLee\nname3=a, b\nname4=Bo\n",
         [](LauncherChoices& c) { c.names[3] = "Bo"; }},
        {"keys outside the launcher's section", "players=6\ngameType=3\n", [](LauncherChoices&) {}},
        {"bytes that are no text", QByteArray("\xff\xfe[\x01launcher]]\n=\n\0players\0=6\n", 29),
         [](LauncherChoices&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file must be in place before the launcher opens, since that is when it is read.
        WriteConfigFile(c.file);
        LauncherChoices expected;
        c.expected(expected);
        auto launcher = OpenLauncher();
        // Shown also checks that the list offers just the types for the number of players and that
        // the settings agree with the controls, so every damaged file is tested for that as well.
        EXPECT_EQ(Describe(Shown(*launcher)), Describe(expected));
    }
}

TEST_F(KeptChoicesTest, AConfigurationThatCannotBeWrittenLosesTheChoicesQuietly) {
    // The configuration home is a file: nothing can be made under it.
    QFile blocker(m_userDirs.ConfigHome());
    // Opening for writing creates the file, which works as long as no directory of that name
    // exists yet.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto launcher = OpenLauncher();
    Choose(*launcher, Changed());
    launcher->ClickDlgButton(IDC_START_GAME);
    launcher->ClickDlgButton(ID_DIALOG_CANCEL);
    // Neither starting a game nor leaving may put up a message box about the failed write.
    EXPECT_TRUE(m_messages.empty());
    launcher.reset();
    auto next = OpenLauncher();
    EXPECT_EQ(Describe(Shown(*next)), Describe(LauncherChoices{}));
}

}  // namespace
