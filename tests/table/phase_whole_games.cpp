// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games from the opening of the table to the winner, with random legal answers for every
// seat and the table's rules checked after every step.
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>

#include "phase_fixture.h"

namespace {

// Blocks of seeds, each its own test so that they run in parallel.
constexpr unsigned kGamesPerBlock = 10;

// The players and game types the launcher offers.
struct LauncherChoice {
    u32 players;
    u32 gameType;
};
constexpr LauncherChoice kLauncherChoices[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {4, 2}, {6, 2}, {6, 3}};
constexpr unsigned kBlocks = 10;

class WholeGameTest : public PhaseFixture {
protected:
    void AnswerAtRandom() {
        m_bidFor = [this](const CBidDlg& prompt) {
            const std::vector<u32> bids = EnabledBids(const_cast<CBidDlg&>(prompt));
            // Mostly passes, so that bids are made and also lost.
            if (Chance(2, 3)) return phase::kPass;
            return bids[Pick(bids.size())];
        };
        m_trumpFor = [this](const CTrumpDlg&) { return static_cast<u32>(Pick(4)); };
    }

    bool Chance(unsigned times, unsigned outOf) { return m_random() % outOf < times; }
    size_t Pick(size_t count) { return static_cast<size_t>(m_random() % count); }

    // Toggles some keep boxes (the kitty's too for the bidder), always leaving one ticked.
    void DiscardAtRandom() {
        const u32 seat = m_table->Engine().Turn();
        std::vector<int> boxes;
        for (u32 slot = 1; slot <= 5; ++slot) boxes.push_back(KeepBoxId(seat, slot));
        for (u32 slot = 1; slot <= 3; ++slot) {
            if (m_table->IsControlShown(KeepBoxId(0, slot))) boxes.push_back(KeepBoxId(0, slot));
        }
        for (int box : boxes) {
            if (Chance(1, 3)) m_table->ClickDlgButton(box);
        }
        if (!m_table->AnyKeepChecked(seat)) m_table->ClickDlgButton(boxes[Pick(5)]);
        KeepWithinDraw(seat);
        ASSERT_TRUE(m_table->IsControlEnabled(ActionButtonId(seat)));
        m_table->ClickDlgButton(ActionButtonId(seat));
    }

    // Sometimes overrides the table's choice, then plays one of the offered cards.
    void PlayAtRandom() {
        const u32 seat = m_table->Engine().Turn();
        std::vector<u32> offered;
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (m_table->IsControlShown(KeepBoxId(seat, slot))) offered.push_back(slot);
        }
        ASSERT_FALSE(offered.empty());
        for (u32 slot : offered) {
            if (m_table->IsDlgButtonChecked(KeepBoxId(seat, slot)) && Chance(1, 2)) {
                m_table->ClickDlgButton(KeepBoxId(seat, slot));
                CheckTable();
            }
        }
        if (CheckedBoxes(seat).empty()) m_table->ClickDlgButton(KeepBoxId(seat, offered[Pick(offered.size())]));
        CheckTable();
        m_table->ClickDlgButton(ActionButtonId(seat));
    }

    void PlayWholeGame(unsigned seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        m_random.seed(seed);
        SeedCardSource(seed);
        AnswerAtRandom();
        OpenTable();
        for (int action = 0; action < 20000 && !Game().m_bGameOver && !HasFailure(); ++action) {
            if (ArmedStep() != 0) {
                Tick();
            } else if ((m_table->CurrentPhase() == TablePhase::Discarding)) {
                DiscardAtRandom();
                CheckTable();
            } else {
                ASSERT_TRUE(InPlay(*m_table)) << "the table waits outside a turn";
                PlayAtRandom();
                CheckTable();
            }
            if (m_afterStep) m_afterStep();
        }
        ASSERT_TRUE(Game().m_bGameOver);
        const std::vector<std::string> log = Log();
        const std::string& last = log.back();
        // The winner, then a line for every other side, then perhaps the thirties.
        const std::ptrdiff_t lastLines = m_table->Engine().Settings().plan.sides + 1;
        const bool announced = std::any_of(log.end() - lastLines, log.end(), [](const std::string& line) {
            return line.rfind(g_nGameType == 1 ? "Winner is " : "Winners are ", 0) == 0;
        });
        EXPECT_TRUE(announced) << last;
        EXPECT_TRUE(StepTimers().empty());
        EXPECT_EQ(m_table->m_lcScores.GetItemCount(), static_cast<int>(Game().m_nHandsPlayed) + 1);
        // The table's game is its settings and its actions: played again without a window, it is the same.
        EXPECT_TRUE(Replay(m_table->Engine().Settings(), m_table->Engine().Actions()) == m_table->Engine());
        m_table->ClickDlgButton(IDOK);
        EXPECT_NE(m_table->m_pEngine, nullptr);  // the game goes with the table object
    }

    std::mt19937 m_random;
    std::function<void()> m_afterStep;
};

class SeededGames : public WholeGameTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeededGames, ReachAWinnerWithinTheRules) {
    const unsigned firstSeed = 1 + GetParam() * kGamesPerBlock;
    for (unsigned seed = firstSeed; seed < firstSeed + kGamesPerBlock && !HasFailure(); ++seed) {
        // Every launcher choice, each playing its own game.
        const LauncherChoice& choice = kLauncherChoices[seed % std::size(kLauncherChoices)];
        g_nPlayers = choice.players;
        g_nGameType = choice.gameType;
        g_nSides = g_nPlayers / g_nGameType;
        g_bShowAllCards = seed % 4 == 0;
        PlayWholeGame(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, SeededGames, ::testing::Range(0u, kBlocks));

// The log and the score list repaint only what each step changed of them (new lines, a new row,
// what scrolling uncovers); after every step of a whole game the screen still shows them as a
// fresh drawing does.
TEST_F(WholeGameTest, ScreenShowsTheLogAndScoresAfterEveryStepAsAFreshDrawingDoes) {
    int steps = 0;
    m_afterStep = [this, &steps] {
        // The layouts due run on a timer, and the repaints they ask for come a turn of the loop later.
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        for (int list : {IDC_LOG, IDC_SCORES}) {
            QWidget* view = m_table->GetImpl().Control(list);  // with its frame and scroll bars
            const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
            const QImage screen =
                QGuiApplication::primaryScreen()
                    ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
                    .toImage();
            ASSERT_EQ(screen.convertToFormat(QImage::Format_RGB32),
                      view->grab().toImage().convertToFormat(QImage::Format_RGB32))
                << (list == IDC_LOG ? "the log" : "the score list") << " after step " << steps << " of hand "
                << Game().m_nHandsPlayed + 1;
        }
        ++steps;
    };
    PlayWholeGame(6);  // 19 hands: more rows than the score list shows at once
    const auto* scores = m_table->GetImpl().ControlAs<QAbstractScrollArea>(IDC_SCORES);
    EXPECT_GT(scores->verticalScrollBar()->value(), 0) << "the game never scrolled the score list";
}

}  // namespace
