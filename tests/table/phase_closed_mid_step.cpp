// SPDX-License-Identifier: GPL-3.0-or-later
// A table closed while one of its steps waits in a prompt or a message box: the close arrives
// as a click that got past the window (a late mnemonic click), the prompt is answered after it,
// and the step must leave at once without its game going away under it.
#include "phase_fixture.h"

#include <ostream>

namespace {

enum class Waiting { BidPrompt, TrumpPrompt, KittyMessage };

struct ClosedCase {
    const char* name;
    Waiting where;
    void (*close)(CDialog& table);
};

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

class ClosedMidStepTest : public PhaseFixture, public ::testing::WithParamInterface<ClosedCase> {
protected:
    // Closes the table the first time the step waits where the case says. The prompt under
    // which it closed is then answered with a bid of 20 or hearts; the others as scripted.
    void CloseWhenWaiting(const ClosedCase& c) {
        auto closeOnce = [this, c] {
            if (m_closed) return;
            m_closed = true;
            m_logAtClose = Log();
            c.close(*m_table);
            EXPECT_FALSE(m_table->IsOpen());
        };
        SetModalDriver([this, c, closeOnce](CDialog& dialog) {
            const bool bid = dialog.GetTemplateId() == IDD_BID;
            if (m_closed || (bid ? c.where != Waiting::BidPrompt : c.where != Waiting::TrumpPrompt)) {
                AnswerPrompt(dialog);
                return;
            }
            closeOnce();
            dialog.ClickDlgButton(bid ? phase::BidButton(20) : IDC_TRUMP_FIRST + 2);
            dialog.ClickDlgButton(IDOK);
        });
        SetMessageBoxRecorder([this, c, closeOnce](const std::string& text, const std::string& caption) {
            m_messages.push_back({text, caption});
            if (c.where == Waiting::KittyMessage) closeOnce();
        });
    }

    bool m_closed = false;
    std::vector<std::string> m_logAtClose;
};

TEST_P(ClosedMidStepTest, TheStepLeavesAtOnceAndTheGameLivesOnUntilTheTableGoes) {
    const ClosedCase& c = GetParam();
    StackSuitedHands();
    ScriptBids({{4, 20}});
    ScriptTrumps(2);
    OpenTable();
    CloseWhenWaiting(c);
    RunUntilWaiting();
    if (c.where == Waiting::KittyMessage) {
        // Seat 4 bid and discards first: it keeps its hand and ticks all three kitty cards.
        ASSERT_EQ(m_table->Engine().Turn(), 4u);
        Discard("Kc Qc Jc Ac 2c", {1, 2, 3});
    }
    ASSERT_TRUE(m_closed);
    EXPECT_FALSE(m_table->IsOpen());
    ASSERT_NE(m_table->m_pEngine, nullptr);
    EXPECT_TRUE(StepTimers().empty());
    EXPECT_EQ(Log(), m_logAtClose) << "the step went on after the table closed";
    // One message at most: the kitty cards after the close raise none.
    EXPECT_LE(m_messages.size(), 1u);
    ManualClock::Advance(10 * kStepPeriodMs);
    EXPECT_EQ(Log(), m_logAtClose);
    m_table.reset();  // the game goes with the table
}

INSTANTIATE_TEST_SUITE_P(EveryNestedLoop, ClosedMidStepTest,
                         ::testing::Values(ClosedCase{"CloseButtonUnderTheBidPrompt", Waiting::BidPrompt,
                                                      [](CDialog& table) { table.DispatchClick(IDOK); }},
                                           ClosedCase{"EscapeUnderTheTrumpPrompt", Waiting::TrumpPrompt,
                                                      [](CDialog& table) { table.DispatchCancel(); }},
                                           ClosedCase{"CloseBoxUnderTheKittyMessage", Waiting::KittyMessage,
                                                      [](CDialog& table) { table.DispatchClose(); }}),
                         [](const ::testing::TestParamInfo<ClosedCase>& info) { return std::string(info.param.name); });

}  // namespace
