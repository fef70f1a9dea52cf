// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the real windows under random input: between the moves that carry a game on,
// clicks on any control of any open window (shown or hidden, enabled or not, behind a prompt or
// not, as a user's click, a synthesised one or one that got past the toolkit), mnemonic and
// navigation keys, random answers to the prompts and closes at random moments. Any of the four
// playing seats may be the computer's, and its hidden controls get clicks of their own. The
// table's rules are checked after every event, and a closed table must never move again.
//
// Two runs. In the first the steps wait for each computer's thought, so every game is seeded and
// deterministic. In the second the thoughts run on their worker threads as in the program: a
// step may find its seat still thinking and let a period pass, input and closes meet a thought
// under way, and only the invariants are checked, since what happens when depends on timing.
//
// QUORLIN_STRESS_GAMES sizes each run (default kDefaultGames); QUORLIN_STRESS_SEED moves the
// seeds. An entry of the full run (QUORLIN_STRESS_SHARD set) plays only when QUORLIN_STRESS_FULL
// is set too.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "phase_fixture.h"
#include "players/strong_player.h"
#include "prompts/name_dlg.h"
#include "shell/launcher_dlg.h"
#include "table/computer_input.h"

namespace {

constexpr unsigned kDefaultGames = 8;  // about 25 s a run in the sanitizer build
constexpr int kEventsPerGame = 40000;  // far more than any game needs
constexpr int kMovesPerEventLoop = 64;
constexpr int kPassOption = 4;  // the bid prompt's "Pass", after 15, 20, 25 and 30
// The strong player's own paths with few deals per decision, at a test's pace.
const StrongSettings kQuickStrong{2, 1, 1, 1, 1};

unsigned EnvironmentCount(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

class RandomInputStress : public PhaseFixture {
protected:
    void SetUp() override {
        PhaseFixture::SetUp();
        SetModalDriver([this](CDialog& dialog) { Drive(dialog); });
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            m_messages.push_back({text, caption});
            EXPECT_TRUE(StepTimers().empty()) << "a step timer runs under \"" << text << "\"";
            // A close may come while the message box is up, in the middle of its step.
            ++m_insideAction;
            Noise(2);
            --m_insideAction;
        });
    }

    void TearDown() override {
        m_launcher.reset();
        PhaseFixture::TearDown();
        CComputerInput::WaitForThoughts(false);
    }

    // Plays the run's games; the steps wait for the thoughts or not.
    void PlayGames(bool waitForThoughts) {
        if (std::getenv("QUORLIN_STRESS_SHARD") != nullptr && std::getenv("QUORLIN_STRESS_FULL") == nullptr)
            GTEST_SKIP() << "an entry of the full run: set QUORLIN_STRESS_FULL=1 to play it";
        m_bWaitForThoughts = waitForThoughts;
        CComputerInput::WaitForThoughts(waitForThoughts);
        const unsigned games = EnvironmentCount("QUORLIN_STRESS_GAMES", kDefaultGames);
        const unsigned firstSeed = EnvironmentCount("QUORLIN_STRESS_SEED", 1);
        unsigned finished = 0;
        for (unsigned game = 0; game < games && !HasFailure(); ++game) {
            const unsigned seed = firstSeed + game;
            SCOPED_TRACE("seed " + std::to_string(seed));
            PlayOneGame(seed);
            finished += m_end.finished ? 1 : 0;
        }
        std::printf(
            "%u games from seed %u: %u played to their end, %u closed before it (%u mid-thought); %u computer "
            "seats, %u periods let pass for a thought, %u moves\n",
            games, firstSeed, finished, games - finished, m_closedMidThought, m_computerSeats, m_periodsWaited,
            m_moves);
        // The closes are rare enough that most seeded games reach their ends too.
        if (games >= 10) {
            EXPECT_GT(finished, games / 3);
        }
    }

    // --- Random choices ----------------------------------------------------------------------

    bool Chance(unsigned times, unsigned outOf) { return m_random() % outOf < times; }
    size_t Pick(size_t count) { return static_cast<size_t>(m_random() % count); }

    // --- The windows -------------------------------------------------------------------------

    void OpenLauncher() {
        m_launcher = std::make_unique<CLauncherDlg>();
        // The help button must not start a browser: the page is found and "opened" at once.
        m_launcher->m_helpPlaces.exists = [](const std::string&) { return true; };
        m_launcher->m_helpPlaces.open = [](const std::string&) { return true; };
        ASSERT_TRUE(m_launcher->Create());
    }

    // The windows open now, the game's table first; the prompt or table driven now last.
    std::vector<CDialog*> OpenWindows() {
        std::vector<CDialog*> windows;
        if (m_table && m_table->IsOpen()) windows.push_back(m_table.get());
        if (m_launcher && m_launcher->IsOpen()) windows.push_back(m_launcher.get());
        for (CDialog* dialog : m_driven)
            if (dialog->IsOpen() && dialog != m_table.get()) windows.push_back(dialog);
        return windows;
    }

    // --- Noise: input from anywhere at any moment ----------------------------------------------

    void Noise(int events) {
        for (int i = 0; i < events && !HasFailure(); ++i) {
            const ClosingWatch watch(*this);
            switch (m_random() % 10) {
            case 0:
            case 1:
            case 2:
            case 3: RandomClick(); break;
            case 4:
            case 5:
            case 6: RandomKey(); break;
            case 7: RandomActivation(); break;
            default: RandomClose(); break;
            }
            AfterEvent();
        }
    }

    // --- Computer seats ------------------------------------------------------------------------

    // The computer whose thought the armed step waits for, if it is still thinking.
    CComputerInput* ThinkingSeat() const {
        const u32 seat = m_table->SeatAskedAt(ArmedStep());
        CComputerInput* input = IsPlayingSeat(seat) ? m_computers[seat - 1] : nullptr;
        return input != nullptr && !input->Ready() ? input : nullptr;
    }

    std::vector<u32> ComputerSeats() const {
        std::vector<u32> seats;
        for (u32 seat = 1; seat <= kSeats; ++seat)
            if (m_computers[seat - 1] != nullptr) seats.push_back(seat);
        return seats;
    }

    bool AnyThinking() const {
        return std::any_of(std::begin(m_computers), std::end(m_computers),
                           [](CComputerInput* input) { return input != nullptr && !input->Ready(); });
    }

    // Counts a close that comes while a computer thinks.
    class ClosingWatch {
    public:
        explicit ClosingWatch(RandomInputStress& test)
            : m_test(test), m_bWasOpen(test.m_table && test.m_table->IsOpen()), m_bThinking(test.AnyThinking()) {}
        ~ClosingWatch() {
            if (m_bWasOpen && m_bThinking && !m_test.m_table->IsOpen()) ++m_test.m_closedMidThought;
        }

    private:
        RandomInputStress& m_test;
        bool m_bWasOpen;
        bool m_bThinking;
    };

    // The launcher made the computer seats' inputs; they are given quicker players of the same
    // kind, each seeded from the game's seed.
    void GiveComputersQuickPlayers() {
        for (u32 seat = 1; seat <= kSeats; ++seat) {
            m_computers[seat - 1] = nullptr;
            if (!m_table->IsComputerSeat(seat)) continue;
            auto input =
                std::make_unique<CComputerInput>(*m_table, std::make_unique<CStrongPlayer>(m_random(), kQuickStrong));
            m_computers[seat - 1] = input.get();
            m_table->SetSeatInput(seat, std::move(input));
            ++m_computerSeats;
        }
    }

    // The window a person's input reaches: the innermost modal one.
    bool InFront(const CDialog& window) const { return !m_driven.empty() && m_driven.back() == &window; }

    // Closing the game's table is rare, so most games reach their end.
    bool IsClose(CDialog& window, int id) const { return &window == m_table.get() && (id == IDOK || id == IDCANCEL); }

    void RandomClick() {
        const std::vector<CDialog*> windows = OpenWindows();
        if (windows.empty()) return;
        CDialog& window = *windows[Pick(windows.size())];
        const auto& controls = window.GetImpl().controls;
        if (controls.empty()) return;
        auto it = controls.begin();
        const std::vector<u32> computers = ComputerSeats();
        if (&window == m_table.get() && !computers.empty() && Chance(1, 4)) {
            // A click meant for a person's turn, on a computer seat's hidden button or boxes.
            const std::vector<int> ids = SeatControlIds(computers[Pick(computers.size())], kKeepBoxes | kActionButton);
            it = controls.find(ids[Pick(ids.size())]);
            if (it == controls.end()) return;
        } else {
            std::advance(it, static_cast<long>(Pick(controls.size())));
        }
        const int id = it->first;
        if (IsClose(window, id) && !Chance(1, 400)) return;
        auto* button = qobject_cast<QAbstractButton*>(it->second);
        // A check box behind the modal window toggles under a click even though the toolkit
        // drops the click's notification, so such boxes are clicked only in the window in front.
        if (button && button->isCheckable() && !InFront(window)) return;
        switch (m_random() % 3) {
        case 0:
            // A user's click: only on what can be clicked.
            Note("a click on", window, id);
            window.ClickDlgButton(id);
            break;
        case 1:
            // A synthesised click on whatever is shown, behind a prompt or not.
            Note("a synthesised click on", window, id);
            if (button && !button->isHidden()) button->click();
            break;
        default:
            // A click that got past the toolkit reaches the message table late. Only the
            // windows' own buttons are sent so; boxes toggle themselves before they notify.
            Note("a late click on", window, id);
            if (button && !button->isCheckable()) window.DispatchClick(id);
            break;
        }
    }

    void RandomKey() {
        const std::vector<CDialog*> windows = OpenWindows();
        if (windows.empty()) return;
        CDialog& window = *windows[Pick(windows.size())];
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key kKeys[] = {
            {Qt::Key_C, Qt::AltModifier},    {Qt::Key_D, Qt::AltModifier},         {Qt::Key_P, Qt::AltModifier},
            {Qt::Key_S, Qt::AltModifier},    {Qt::Key_H, Qt::AltModifier},         {Qt::Key_E, Qt::AltModifier},
            {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
        };
        const Key& key = kKeys[Pick(std::size(kKeys))];
        // Keys sent straight to a control behind the modal window act on it as no platform key
        // could (a check box toggles), so there only the mnemonics go, through the shortcuts.
        if (!InFront(window) && key.modifiers != Qt::AltModifier) return;
        // Escape, "&Close" and Enter or Space on it close the table: those stay rare.
        // Alt+C reaches the table's "&Close" from wherever the keyboard is.
        const bool closes = (&window == m_table.get() &&
                             (key.key == Qt::Key_Escape || key.key == Qt::Key_Return || key.key == Qt::Key_Space)) ||
                            (key.key == Qt::Key_C && key.modifiers == Qt::AltModifier);
        if (closes && !Chance(1, 400)) return;
        QWidget* target = window.GetImpl().window->focusWidget();
        Note("a key press in", window, key.key);
        QTest::keyClick(target ? target : window.GetImpl().window.data(), key.key, key.modifiers);
    }

    // The keyboard moves to another window, as a window manager may give it to one behind a prompt.
    void RandomActivation() {
        const std::vector<CDialog*> windows = OpenWindows();
        if (windows.empty()) return;
        QWidget* window = windows[Pick(windows.size())]->GetImpl().window;
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }

    // Closes are rare; while a computer thinks on its own thread less so, so that a run closes
    // tables mid-thought too.
    void RandomClose() {
        if (!m_table || !m_table->IsOpen()) return;
        if (!Chance(1, m_bWaitForThoughts || !AnyThinking() ? 5000 : 500)) return;
        switch (m_random() % 4) {
        case 0: m_table->ClickDlgButton(IDOK); break;
        case 1: m_table->PressEscape(); break;
        case 2: m_table->PressCloseBox(); break;
        default: m_table->DispatchClick(IDOK); break;  // a late mnemonic click
        }
    }

    // --- The modal driver --------------------------------------------------------------------

    void Drive(CDialog& dialog) {
        m_driven.push_back(&dialog);
        switch (dialog.GetTemplateId()) {
        case IDD_BID:
        case IDD_TRUMP: AnswerSeatPrompt(dialog); break;
        case IDD_NAME: AnswerNamePrompt(dialog); break;
        case IDD_TABLE: PlayLauncherTable(dialog); break;
        default: break;  // the about box: left open, it ends cancelled
        }
        m_driven.pop_back();
    }

    void AnswerSeatPrompt(CDialog& prompt) {
        EXPECT_TRUE(StepTimers().empty()) << "a step timer runs under a prompt";
        const bool bid = prompt.GetTemplateId() == IDD_BID;
        Noise(static_cast<int>(Pick(6)));
        if (!prompt.IsOpen()) return;
        // The prompt's own timer: the mnemonics shown a second after it opened.
        if (Chance(1, 8)) {
            ManualClock::Advance(1000);
            QCoreApplication::processEvents();
            AfterEvent();
        }
        // Mostly passes, so that bids are made and also lost and the games still end.
        const int choice = bid ? (Chance(2, 3) ? kPassOption : static_cast<int>(Pick(5))) : static_cast<int>(Pick(4));
        if (Chance(7, 8)) prompt.ClickDlgButton((bid ? IDC_BID_FIRST : IDC_TRUMP_FIRST) + choice);
        Noise(static_cast<int>(Pick(3)));
        if (!prompt.IsOpen()) return;
        switch (m_random() % 5) {
        case 0: prompt.PressEnter(); break;
        case 1: prompt.PressEscape(); break;
        case 2: prompt.PressCloseBox(); break;
        case 3: break;  // left open: it ends cancelled
        default: prompt.ClickDlgButton(IDOK); break;
        }
    }

    // Names with control characters and a direction override now and then.
    void AnswerNamePrompt(CDialog& prompt) {
        static const char* const kNames[] = {"Ann", "Lee\nRoy", "\u202Eabc", "Tab\tby", "", "Zo\u00EB\u2028x"};
        prompt.SetDlgItemText(IDC_NAME_BOX, kNames[Pick(std::size(kNames))]);
        Noise(static_cast<int>(Pick(3)));
        if (!prompt.IsOpen()) return;
        if (Chance(3, 4))
            prompt.ClickDlgButton(IDOK);
        else
            prompt.PressEscape();
    }

    // The launcher's table is the game: it is played here, inside the table's modal loop, with
    // the fixture's checks pointed at it. A second table while one runs is a fault.
    void PlayLauncherTable(CDialog& dialog) {
        ++m_tablesOpen;
        EXPECT_EQ(m_tablesOpen, 1) << "a second table opened while one runs";
        if (m_tablesOpen == 1) {
            m_table.reset(&static_cast<CTableDlg&>(dialog));
            GiveComputersQuickPlayers();
            PlayGame();
            std::fill(std::begin(m_computers), std::end(m_computers), nullptr);
            m_table.release();  // the launcher's stack owns it
        } else {
            dialog.DispatchClick(IDOK);
        }
        --m_tablesOpen;
    }

    // --- After every event -------------------------------------------------------------------

    void AfterEvent() {
        if (!m_table) return;
        if (!m_table->IsOpen()) {
            CheckClosedTableStill();
            return;
        }
        EXPECT_NE(m_table->m_pEngine, nullptr) << "an open table without its game";
        EXPECT_LE(StepTimers().size(), 1u) << "more than one step timer";
        // The game's rules hold between steps; inside a prompt or a message box a step is
        // half done, so only the timers are checked there.
        const bool betweenSteps = m_insideAction == 0 && !m_driven.empty() && m_driven.back() == m_table.get();
        if (betweenSteps) CheckTable();
        for (u32 seat = 1; seat <= 4; ++seat) {
            if (m_computers[seat - 1] != nullptr) {
                EXPECT_FALSE(m_table->IsControlShown(ActionButtonId(seat))) << "computer seat " << seat << "'s button";
            }
        }
        if (HasFailure()) ReportFirstFailure();
    }

    // --- What a failure is told with ---------------------------------------------------------

    void Note(const char* what, CDialog& window, int code) {
        m_lastEvent =
            std::string(what) + " window " + std::to_string(window.GetTemplateId()) + ", " + std::to_string(code);
    }

    void ReportFirstFailure() {
        if (m_reported) return;
        m_reported = true;
        const std::vector<std::string> log = Log();
        std::string tail;
        for (size_t i = log.size() > 8 ? log.size() - 8 : 0; i < log.size(); ++i) tail += log[i] + " | ";
        ADD_FAILURE() << "after " << m_lastEvent << "; turn " << m_table->Engine().Turn() << ", timer " << ArmedStep()
                      << ", log: " << tail;
    }

    // No step runs on a closed table: its log, turn and timers stay as they were at the close.
    void CheckClosedTableStill() {
        if (!m_closedLog) {
            m_closedLog = m_table->m_lbLog.GetCount();
            m_closedTurn = m_table->Engine().Turn();
        }
        EXPECT_EQ(m_table->m_lbLog.GetCount(), *m_closedLog) << "a step ran after the table closed";
        EXPECT_EQ(m_table->Engine().Turn(), m_closedTurn);
        EXPECT_TRUE(StepTimers().empty()) << "timer " << ArmedStep() << " armed on a closed table";
    }

    // --- The moves that carry the game on ----------------------------------------------------

    void DiscardAtRandom() {
        const u32 seat = m_table->Engine().Turn();
        for (u32 slot = 1; slot <= 5; ++slot)
            if (Chance(1, 3)) m_table->ClickDlgButton(KeepBoxId(seat, slot));
        for (u32 slot = 1; slot <= 3; ++slot)
            if (Chance(1, 3)) m_table->ClickDlgButton(KeepBoxId(0, slot));
        if (!m_table->AnyKeepChecked(seat)) m_table->ClickDlgButton(KeepBoxId(seat, 1 + static_cast<u32>(Pick(5))));
        m_table->ClickDlgButton(ActionButtonId(seat));
    }

    void PlayAtRandom() {
        const u32 seat = m_table->Engine().Turn();
        std::vector<u32> offered;
        for (u32 slot = 1; slot <= 5; ++slot)
            if (m_table->IsControlShown(KeepBoxId(seat, slot))) offered.push_back(slot);
        if (offered.empty()) return;
        if (CheckedBoxes(seat).empty()) m_table->ClickDlgButton(KeepBoxId(seat, offered[Pick(offered.size())]));
        m_table->ClickDlgButton(ActionButtonId(seat));
    }

    // One move: a step's tick, or the action the table waits for. A step whose computer still
    // thinks mostly lets a period pass; now and then the thought has the time it needs first.
    void Move() {
        const ClosingWatch watch(*this);
        if (!m_bWaitForThoughts && ArmedStep() != 0) {
            if (CComputerInput* thinking = ThinkingSeat()) {
                if (Chance(1, 3))
                    thinking->FinishThinking();
                else
                    ++m_periodsWaited;
            }
        }
        ++m_insideAction;
        if (ArmedStep() != 0) {
            ManualClock::Advance(Chance(1, 5) ? 1 + Pick(kStepPeriodMs) : kStepPeriodMs);
        } else if ((m_table->CurrentPhase() == TablePhase::Discarding)) {
            DiscardAtRandom();
        } else if (InPlay(*m_table) && !Game().m_bGameOver) {
            PlayAtRandom();
        }
        --m_insideAction;
        // Now and then the real loop delivers what the moves posted (repaints above all); more
        // often would cost far more time than the game.
        if (++m_moves % kMovesPerEventLoop == 0) QCoreApplication::processEvents();
        AfterEvent();
    }

    // A user's choice in one of the launcher's lists, through the list widget.
    void Choose(int listId, int index) {
        auto* list = m_launcher->GetImpl().ControlAs<QComboBox>(listId);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // One game from the launcher's "&Start game" to the table's close.
    void PlayOneGame(unsigned seed) {
        m_random.seed(seed);
        SeedCardSource(seed);
        m_end = {};
        // The launcher keeps its computer seats for the next game of a run; each game here
        // starts from a new launcher, and so from none.
        for (bool& computer : g_bComputerSeat) computer = false;
        OpenLauncher();
        Choose(IDC_PLAYERS, static_cast<int>(Pick(5)));
        Choose(IDC_GAME_TYPE, static_cast<int>(Pick(static_cast<size_t>(m_launcher->m_cbGameType.GetCount()))));
        if (Chance(1, 4)) m_launcher->ClickDlgButton(IDC_SHOW_ALL_CARDS);
        // None to all four playing seats to the computer, in a random order of seats.
        std::vector<int> seats = {1, 2, 3, 4};
        std::shuffle(seats.begin(), seats.end(), m_random);
        seats.resize(Pick(5));
        for (int seat : seats) m_launcher->ClickDlgButton(IDC_COMPUTER_SEAT_FIRST + seat - 1);
        m_launcher->ClickDlgButton(IDC_START_GAME);
        EXPECT_TRUE(m_end.started) << "seed " << seed << ": no table opened";
        m_launcher.reset();
    }

    void PlayGame() {
        m_end.started = true;
        m_closedLog.reset();
        for (int event = 0; event < kEventsPerGame && m_table->IsOpen() && !HasFailure(); ++event) {
            if (Game().m_bGameOver && ArmedStep() == 0) {
                // The game is over: what comes now changes nothing until the table closes.
                Noise(5);
                break;
            }
            if (Chance(1, 3)) Noise(1 + static_cast<int>(Pick(3)));
            if (m_table->IsOpen()) Move();
        }
        m_end.finished = Game().m_bGameOver;
        EXPECT_TRUE(m_end.finished || !m_table->IsOpen()) << "the game neither ended nor closed";
        if (m_table->IsOpen()) m_table->PressCloseBox();
        EXPECT_FALSE(m_table->IsOpen());
        AfterEvent();
        // Nothing moves on a closed table, whatever comes.
        Noise(5);
        ManualClock::Advance(10 * kStepPeriodMs);
        AfterEvent();
    }

    struct GameEnd {
        bool started = false;
        bool finished = false;
    };

    GameEnd m_end;
    bool m_bWaitForThoughts = true;
    CComputerInput* m_computers[kSeats] = {};  // per seat 1..: its input when a computer plays it
    unsigned m_computerSeats = 0;
    unsigned m_periodsWaited = 0;  // steps that found their computer still thinking
    unsigned m_closedMidThought = 0;
    std::mt19937 m_random;
    std::unique_ptr<CLauncherDlg> m_launcher;
    std::vector<CDialog*> m_driven;  // the dialogs whose modal loops run now, innermost last
    int m_insideAction = 0;
    unsigned m_moves = 0;
    int m_tablesOpen = 0;
    std::optional<int> m_closedLog;
    std::string m_lastEvent;  // the last input sent, for the failure's message
    bool m_reported = false;
    u32 m_closedTurn = 0;
};

TEST_F(RandomInputStress, WholeGamesUnderRandomInputKeepTheRules) { PlayGames(true); }

TEST_F(RandomInputStress, WholeGamesWithThoughtsOnTheirThreadsKeepTheRules) { PlayGames(false); }

}  // namespace
