// SPDX-License-Identifier: GPL-3.0-or-later
// The seat input: the phase the table reports while a hand runs, and an input that answers on
// the seat's own step, with no prompt and no action button, playing the same hand a person
// plays through the prompts and the buttons.
#include <map>
#include <memory>

#include "phase_fixture.h"

namespace {

// The decisions both runs make: seat 3 bids 20, the rest pass, spades are trumps, everybody
// keeps its five cards and none of the kitty, and each seat plays its lowest legal card.
const std::map<u32, u32> kBids = {{3, 20}};
constexpr u32 kSpades = 3;

u32 LowestLegalSlot(CGame& game, u32 seat) {
    u32 best = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        const u32 card = game.m_nHand[seat - 1][slot - 1];
        if (card == NO_CARD || game.m_bPlayed[seat - 1][slot - 1] || !game.IsLegalPlay(seat, slot)) continue;
        if (best == 0 || card < game.m_nHand[seat - 1][best - 1]) best = slot;
    }
    return best;
}

class ScriptedInput : public ISeatInput {
public:
    explicit ScriptedInput(CTableDlg& table) : m_table(table) {}

    u32 ChooseBid(const BidRequest& request) override {
        const auto it = kBids.find(request.seat);
        return it == kBids.end() ? phase::kPass : it->second;
    }
    u32 ChooseTrump(u32) override { return kSpades; }
    bool UsesActionButton() const override { return false; }
    SeatKeeps ChooseKeeps(u32) override {
        SeatKeeps all;
        for (bool& kept : all.hand) kept = true;
        return all;
    }
    u32 ChoosePlaySlot(u32 seat) override { return LowestLegalSlot(EngineTestAccess::Model(m_table.Engine()), seat); }

private:
    CTableDlg& m_table;
};

class SeatInputTest : public PhaseFixture {
protected:
    bool HandScored() { return LogHas("Current score:"); }

    bool AnyActionButtonShown() {
        for (u32 seat = 1; seat <= 4; ++seat) {
            if (m_table->IsControlShown(ActionButtonId(seat))) return true;
        }
        return false;
    }

    std::vector<std::string> PersonPlaysTheHand() {
        StackSuitedHands();
        ScriptBids(kBids);
        ScriptTrumps(kSpades);
        OpenTable();
        EverybodyKeeps();
        while (!HandScored() && !::testing::Test::HasFailure()) {
            RunUntilWaiting();
            Play(CardText(
                Game().m_nHand[m_table->Engine().Turn() - 1][LowestLegalSlot(Game(), m_table->Engine().Turn()) - 1]));
        }
        return Log();
    }
};

TEST_F(SeatInputTest, AnInputWithoutButtonsPlaysTheHandOnItsStepsAsAPersonWould) {
    const std::vector<std::string> personLog = PersonPlaysTheHand();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(m_bidPrompts + m_trumpPrompts, 5);  // four bids, then the bidder names trumps
    m_table.reset();
    m_bidPrompts = m_trumpPrompts = 0;

    StackSuitedHands();
    OpenTable();
    for (u32 seat = 1; seat <= 4; ++seat) m_table->SetSeatInput(seat, std::make_unique<ScriptedInput>(*m_table));
    int ticks = 0;
    for (; ticks < 200 && !HandScored(); ++ticks) {
        ASSERT_NE(ArmedStep(), 0u) << "the table waits for a seat that answers on its step";
        Tick();
        EXPECT_FALSE(AnyActionButtonShown()) << "tick " << ticks;
    }
    EXPECT_EQ(m_bidPrompts + m_trumpPrompts, 0);
    EXPECT_EQ(Log(), personLog);
    // 23 cards dealt, four bids, trumps, four discards, nobody draws, twenty cards played.
    EXPECT_EQ(ticks, 23 + 4 + 1 + 4 + 20);
}

TEST_F(SeatInputTest, CurrentPhaseFollowsTheHand) {
    StackSuitedHands("Qh");
    ScriptBids(kBids);
    ScriptTrumps(kSpades);
    std::vector<TablePhase> underPrompts;
    m_onPrompt = [&](CDialog&) { underPrompts.push_back(m_table->CurrentPhase()); };
    OpenTable();
    EXPECT_EQ(m_table->CurrentPhase(), TablePhase::Dealing);
    while (ArmedStep() == TIMER_DEAL) Tick();
    EXPECT_EQ(m_table->CurrentPhase(), TablePhase::Bidding);
    RunUntilWaiting();
    EXPECT_EQ(underPrompts, (std::vector<TablePhase>{TablePhase::Bidding, TablePhase::Bidding, TablePhase::Bidding,
                                                     TablePhase::Bidding, TablePhase::NamingTrumps}));
    EXPECT_EQ(m_table->CurrentPhase(), TablePhase::Discarding);
    EverybodyKeeps(3);
    Discard("Js Ah As Tc");  // the dealer draws one card
    EXPECT_EQ(m_table->CurrentPhase(), TablePhase::Drawing);
    RunUntilWaiting();
    EXPECT_EQ(m_table->CurrentPhase(), TablePhase::Playing);
}

}  // namespace
