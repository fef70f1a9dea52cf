// The bid and trump prompts both press Alt once, one second after they open.
#include "prompt_fixture.h"
#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"

namespace {
// Counts the prompt's timer ticks: each tick is where its Alt key press is due.
template <class Prompt>
class TickCounting : public Prompt {
public:
    using Prompt::Prompt;
    int m_nTicks = 0;

protected:
    void OnTimer(unsigned id) override {
        ++m_nTicks;
        Prompt::OnTimer(id);
    }
};

struct BidPrompt {
    using Dialog = TickCounting<CBidDlg>;
    static Dialog Make() { return Dialog(nullptr, 0, 1, false, 40, 40); }
    static void Close(CDialog& d) { d.ClickDlgButton(IDOK); }
};

struct TrumpPrompt {
    using Dialog = TickCounting<CTrumpDlg>;
    static Dialog Make() { return Dialog(nullptr, 1, 40, 40); }
    static void Close(CDialog& d) {
        d.ClickDlgButton(1165);
        d.ClickDlgButton(IDOK);
    }
};
}  // namespace

template <class Kind>
class AltKeyTest : public PromptTest {};
using PromptKinds = ::testing::Types<BidPrompt, TrumpPrompt>;
TYPED_TEST_SUITE(AltKeyTest, PromptKinds);

TYPED_TEST(AltKeyTest, ComesOnceASecondAfterOpening) {
    auto dlg = TypeParam::Make();
    this->RunModal(dlg, [&](CDialog& d) {
        ManualClock::Advance(999);
        EXPECT_EQ(dlg.m_nTicks, 0);
        ManualClock::Advance(1);
        EXPECT_EQ(dlg.m_nTicks, 1);
        EXPECT_FALSE(this->IsArmed(d));
        ManualClock::Advance(5000);
        EXPECT_EQ(dlg.m_nTicks, 1);
        EXPECT_TRUE(d.IsOpen());
        TypeParam::Close(d);
    });
}

TYPED_TEST(AltKeyTest, NeverComesWhenClosedWithinASecond) {
    auto dlg = TypeParam::Make();
    this->RunModal(dlg, [&](CDialog& d) {
        ManualClock::Advance(500);
        TypeParam::Close(d);
    });
    ManualClock::Advance(5000);
    EXPECT_EQ(dlg.m_nTicks, 0);
    EXPECT_FALSE(this->IsArmed(dlg));
}
