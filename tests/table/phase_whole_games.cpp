// Whole games from the opening of the table to the winner, with random legal answers for every
// seat and the table's rules checked after every step.
#include "phase_fixture.h"

namespace {

// Blocks of seeds, each its own test so that they run in parallel.
constexpr unsigned kGamesPerBlock = 10;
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
        const u32 seat = m_table->m_nTurn;
        std::vector<int> boxes;
        for (u32 slot = 1; slot <= 5; ++slot) boxes.push_back(KeepBoxId(seat, slot));
        for (u32 slot = 1; slot <= 3; ++slot) {
            if (m_table->IsControlShown(KeepBoxId(0, slot))) boxes.push_back(KeepBoxId(0, slot));
        }
        for (int box : boxes) {
            if (Chance(1, 3)) m_table->ClickDlgButton(box);
        }
        if (!m_table->AnyKeepChecked(seat)) m_table->ClickDlgButton(boxes[Pick(5)]);
        ASSERT_TRUE(m_table->IsControlEnabled(ActionButtonId(seat)));
        m_table->ClickDlgButton(ActionButtonId(seat));
    }

    // Sometimes overrides the table's choice, then plays one of the offered cards.
    void PlayAtRandom() {
        const u32 seat = m_table->m_nTurn;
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
            } else if (m_table->m_bDiscardPhase) {
                DiscardAtRandom();
                CheckTable();
            } else {
                ASSERT_TRUE(m_table->m_bPlayPhase) << "the table waits outside a turn";
                PlayAtRandom();
                CheckTable();
            }
        }
        ASSERT_TRUE(Game().m_bGameOver);
        const std::vector<std::string> log = Log();
        const std::string& last = log.back();
        const bool announced = std::any_of(log.end() - 3, log.end(), [](const std::string& line) {
            return line.rfind(g_nGameType == 1 ? "Winner is " : "Winners are ", 0) == 0;
        });
        EXPECT_TRUE(announced) << last;
        EXPECT_TRUE(StepTimers().empty());
        EXPECT_EQ(m_table->m_lcScores.GetItemCount(), static_cast<int>(Game().m_nHandsPlayed) + 1);
        m_table->ClickDlgButton(IDOK);
        EXPECT_EQ(m_table->m_pGame, nullptr);
    }

    std::mt19937 m_random;
};

class SeededGames : public WholeGameTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeededGames, ReachAWinnerWithinTheRules) {
    const unsigned firstSeed = 1 + GetParam() * kGamesPerBlock;
    for (unsigned seed = firstSeed; seed < firstSeed + kGamesPerBlock && !HasFailure(); ++seed) {
        // Every launcher choice: the model still plays seats 1..4 in two teams.
        g_nPlayers = 2 + seed % 5;
        g_nGameType = seed % 3 == 0 ? 1 : 2;
        g_nSides = g_nPlayers / g_nGameType;
        g_bShowAllCards = seed % 4 == 0;
        PlayWholeGame(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, SeededGames, ::testing::Range(0u, kBlocks));

}  // namespace
