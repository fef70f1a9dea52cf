// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a table through its phases on the manual clock: stacked or seeded decks, scripted or
// random answers in the bid and trump prompts, and checks of the table's rules after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/format.h"
#include "model/partners_game.h"
#include "model/trace.h"
#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"
#include "res/resource_ids.h"
#include "table/card_source.h"
#include "table/control_ids.h"
#include "table_fixture.h"
#include "test_support.h"

namespace phase {

constexpr u32 kPass = 0;

inline int BidButton(u32 bid) {
    return bid == kPass ? IDC_BID_FIRST + 4 : IDC_BID_FIRST + static_cast<int>(bid / 5 - 3);
}

}  // namespace phase

class PhaseFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        SetTraceSink(nullptr);
        StackCardSource({});
        SeedCardSource(1);
        SetModalDriver([this](CDialog& dialog) { AnswerPrompt(dialog); });
        SetMessageBoxRecorder([this](const std::string& text, const std::string& caption) {
            EXPECT_EQ(StepTimers().size(), 0u) << "a step timer runs under a message box";
            m_messages.push_back({text, caption});
        });
    }

    void TearDown() override {
        StackCardSource({});
        TableFixture::TearDown();
    }

    // Opens the table and lets its opening pause pass: the deal timer is armed, no card dealt.
    CTableDlg& OpenTable() {
        TableFixture::OpenTable();
        ManualClock::Advance(kOpeningPauseMs);
        return *m_table;
    }

    // --- Decks -------------------------------------------------------------------------------

    // Stacks the first hand's deal (dealer seat 1) so that each seat and the kitty get the
    // cards given; seats and kitty cards not given are filled with the lowest unused cards.
    // The draw cards follow the deal.
    // Cards are named as in "5s Js Ah".
    void StackFirstHand(const std::map<u32, std::string>& hands, const std::string& kitty = "",
                        const std::string& draws = "") {
        std::set<u32> used;
        std::map<u32, std::vector<u32>> cards;
        for (const auto& [seat, names] : hands) cards[seat] = Cards(names);
        std::vector<u32> kittyCards = Cards(kitty);
        const std::vector<u32> drawCards = Cards(draws);
        auto use = [&](const std::vector<u32>& list) {
            for (u32 card : list) EXPECT_TRUE(used.insert(card).second) << CardText(card) << " is stacked twice";
        };
        for (auto& [seat, list] : cards) use(list);
        use(kittyCards);
        use(drawCards);
        u32 next = 0;
        auto fill = [&](std::vector<u32>& list, size_t size) {
            while (list.size() < size) {
                while (used.count(next) != 0) ++next;
                used.insert(next);
                list.push_back(next);
            }
        };
        for (u32 seat = 1; seat <= 4; ++seat) fill(cards[seat], 5);
        fill(kittyCards, 3);
        const u32 order[4] = {4, 3, 2, 1};  // from the seat after dealer 1, the dealer last
        std::vector<u32> deck;
        for (u32 seat : order) deck.insert(deck.end(), cards[seat].begin(), cards[seat].begin() + 3);
        deck.insert(deck.end(), kittyCards.begin(), kittyCards.end());
        for (u32 seat : order) deck.insert(deck.end(), cards[seat].begin() + 3, cards[seat].end());
        deck.insert(deck.end(), drawCards.begin(), drawCards.end());
        StackCardSource(deck);
    }

    // The deal most hands here use: seat 1 (the dealer) holds the top spades, seat 2 only
    // hearts, seat 3 only diamonds and seat 4 only clubs, so every trick's winner is plain.
    void StackSuitedHands(const std::string& draws = "") {
        StackFirstHand({{1, "5s Js Ah As Tc"}, {2, "2h 3h 4h 6h 7h"}, {3, "2d 3d 4d 6d 7d"}, {4, "Kc Qc Jc Ac 2c"}},
                       "8d 9d Td", draws);
    }

    // --- The clock ---------------------------------------------------------------------------

    std::vector<ArmedTimer> StepTimers() const {
        std::vector<ArmedTimer> steps;
        for (const ArmedTimer& timer : ManualClock::Armed()) {
            if (timer.dialog == m_table.get() && timer.id >= TIMER_DEAL && timer.id <= TIMER_OPENING)
                steps.push_back(timer);
        }
        return steps;
    }

    unsigned ArmedStep() const {
        const std::vector<ArmedTimer> steps = StepTimers();
        return steps.empty() ? 0 : steps.front().id;
    }

    // One step period, then the table's rules.
    void Tick() {
        ManualClock::Advance(kStepPeriodMs);
        CheckTable();
    }

    // Ticks until the table waits for an action button (or nothing runs any more).
    void RunUntilWaiting() {
        for (int ticks = 0; ticks < 200 && ArmedStep() != 0 && !::testing::Test::HasFailure(); ++ticks) Tick();
    }

    // --- The prompts -------------------------------------------------------------------------

    void AnswerPrompt(CDialog& dialog) {
        EXPECT_EQ(StepTimers().size(), 0u) << "a step timer runs under a prompt";
        if (m_onPrompt) m_onPrompt(dialog);
        if (dialog.GetTemplateId() == IDD_BID) {
            auto& prompt = static_cast<CBidDlg&>(dialog);
            EXPECT_TRUE(HandFaceUp(prompt.m_nSeat)) << "the bidder cannot see its cards";
            ++m_bidPrompts;
            m_promptSeats.push_back(prompt.m_nSeat);
            m_enabledBids.push_back(EnabledBids(dialog));
            dialog.ClickDlgButton(phase::BidButton(m_bidFor(prompt)));
        } else if (dialog.GetTemplateId() == IDD_TRUMP) {
            auto& prompt = static_cast<CTrumpDlg&>(dialog);
            ++m_trumpPrompts;
            dialog.ClickDlgButton(IDC_TRUMP_FIRST + static_cast<int>(m_trumpFor(prompt)));
        }
        dialog.ClickDlgButton(IDOK);
    }

    static std::vector<u32> EnabledBids(CDialog& dialog) {
        std::vector<u32> bids;
        for (u32 bid : {15u, 20u, 25u, 30u, phase::kPass}) {
            if (dialog.IsControlEnabled(phase::BidButton(bid))) bids.push_back(bid);
        }
        return bids;
    }

    // Bids by seat for the scripted tests; seats not listed pass.
    void ScriptBids(std::map<u32, u32> bids) {
        m_bidFor = [bids](const CBidDlg& prompt) {
            const auto it = bids.find(prompt.m_nSeat);
            return it == bids.end() ? phase::kPass : it->second;
        };
    }

    void ScriptTrumps(u32 suit) {
        m_trumpFor = [suit](const CTrumpDlg&) { return suit; };
    }

    // --- Reading the table -------------------------------------------------------------------

    CPartnersGame& Game() { return EngineTestAccess::Model(m_table->Engine()); }
    CPartnersGame& Partners() { return Game(); }
    // The seat whose bid the table asks for, 0 outside the bidding.
    u32 Bidder() const { return m_table->CurrentPhase() == TablePhase::Bidding ? m_table->Engine().Turn() : 0; }

    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_table->m_lbLog.GetCount(); ++i) lines.push_back(m_table->m_lbLog.GetText(i));
        return lines;
    }

    bool LogHas(const std::string& line) const {
        const std::vector<std::string> lines = Log();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    int LogCount(const std::string& line) const {
        const std::vector<std::string> lines = Log();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    bool Holds(u32 seat, u32 card) {
        return std::count(std::begin(Game().m_nHand[seat - 1]), std::end(Game().m_nHand[seat - 1]), card) != 0;
    }

    u32 SlotOf(u32 seat, u32 card) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (Game().m_nHand[seat - 1][slot - 1] == card) return slot;
        }
        ADD_FAILURE() << "seat " << seat << " does not hold " << CardText(card);
        return 1;
    }

    bool HandFaceUp(u32 seat) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            const u32 card = Game().m_nHand[seat - 1][slot - 1];
            if (card != NO_CARD &&
                m_table->GetPictureBitmap(CardPictureId(seat, slot)) != IDB_CARD_FIRST + static_cast<int>(card))
                return false;
        }
        return true;
    }

    std::vector<u32> ShownPlayBoxes(u32 seat) {
        std::vector<u32> cards;
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (m_table->IsControlShown(KeepBoxId(seat, slot))) cards.push_back(Game().m_nHand[seat - 1][slot - 1]);
        }
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    std::vector<u32> CheckedBoxes(u32 seat) {
        std::vector<u32> cards;
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (m_table->IsControlShown(KeepBoxId(seat, slot)) && m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) {
                cards.push_back(Game().m_nHand[seat - 1][slot - 1]);
            }
        }
        return cards;
    }

    // --- Acting for the seat whose turn it is ------------------------------------------------

    // Ticks the keep boxes of exactly the given cards (and kitty slots), then presses "&Discard".
    void Discard(const std::string& keep, const std::vector<u32>& kittySlots = {}) {
        const u32 seat = m_table->Engine().Turn();
        const std::vector<u32> kept = Cards(keep);
        for (u32 slot = 1; slot <= 5; ++slot) {
            const bool want = std::count(kept.begin(), kept.end(), Game().m_nHand[seat - 1][slot - 1]) != 0;
            if (m_table->IsDlgButtonChecked(KeepBoxId(seat, slot)) != want)
                m_table->ClickDlgButton(KeepBoxId(seat, slot));
        }
        for (u32 slot = 1; slot <= 3; ++slot) {
            if (!m_table->IsControlShown(KeepBoxId(0, slot))) continue;
            const bool want = std::count(kittySlots.begin(), kittySlots.end(), slot) != 0;
            if (m_table->IsDlgButtonChecked(KeepBoxId(0, slot)) != want) m_table->ClickDlgButton(KeepBoxId(0, slot));
        }
        m_table->ClickDlgButton(ActionButtonId(seat));
        CheckTable();
    }

    // Five or six seats can run the stock short: ticks more of the seat's boxes, from slot 1 on,
    // until the draw they ask for fits what is left.
    void KeepWithinDraw(u32 seat) {
        for (u32 slot = 1;
             slot <= 5 && m_table->Engine().DrawsAsked(BoxedKeeps(seat)) > m_table->Engine().CardsLeftToDraw();
             ++slot) {
            if (!m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) m_table->ClickDlgButton(KeepBoxId(seat, slot));
        }
    }

    Action BoxedKeeps(u32 seat) const {
        bool keep[kHandSlots];
        bool kittyKeep[kKittySlots];
        for (u32 slot = 1; slot <= kHandSlots; ++slot)
            keep[slot - 1] = m_table->IsDlgButtonChecked(KeepBoxId(seat, slot));
        for (u32 slot = 1; slot <= kKittySlots; ++slot)
            kittyKeep[slot - 1] = m_table->IsDlgButtonChecked(KeepBoxId(0, slot));
        return KeepsAction(seat, keep, kittyKeep);
    }

    void KeepEverything() {
        const u32 seat = m_table->Engine().Turn();
        std::string all;
        for (u32 slot = 1; slot <= 5; ++slot) all += CardText(Game().m_nHand[seat - 1][slot - 1]) + " ";
        Discard(all);
    }

    // The next seats in turn keep their cards (a bidder among them takes nothing from the
    // kitty); with fewer than four, the table is left waiting for the next seat's discard.
    void EverybodyKeeps(int seats = 4) {
        for (int seat = 0; seat < seats; ++seat) {
            RunUntilWaiting();
            KeepEverything();
        }
        if (seats < 4) RunUntilWaiting();
    }

    // Chooses the card (unticking any suggestion first) and presses "&Play".
    void Play(const std::string& text) {
        const u32 seat = m_table->Engine().Turn();
        const u32 slot = SlotOf(seat, Card(text));
        for (u32 other = 1; other <= 5; ++other) {
            if (other != slot && m_table->IsDlgButtonChecked(KeepBoxId(seat, other)))
                m_table->ClickDlgButton(KeepBoxId(seat, other));
        }
        if (!m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) m_table->ClickDlgButton(KeepBoxId(seat, slot));
        m_table->ClickDlgButton(ActionButtonId(seat));
        CheckTable();
    }

    // Plays the suggested card, or the first card offered.
    void PlayOffered() {
        const u32 seat = m_table->Engine().Turn();
        const std::vector<u32> checked = CheckedBoxes(seat);
        const std::vector<u32> shown = ShownPlayBoxes(seat);
        ASSERT_FALSE(shown.empty());
        Play(CardText(checked.empty() ? shown.front() : checked.front()));
    }

    void PlayRestOfHand() {
        while (!::testing::Test::HasFailure()) {
            RunUntilWaiting();
            if (!InPlay(*m_table) || ArmedStep() != 0 || Game().m_nTricksPlayed == 5) return;
            PlayOffered();
            if (ArmedStep() == TIMER_DEAL || Game().m_bGameOver) return;
        }
    }

    // --- The table's rules -------------------------------------------------------------------

    void CheckTable() {
        if (m_table == nullptr || !m_table->IsOpen()) return;
        CheckCards();
        EXPECT_LE(StepTimers().size(), 1u) << "more than one step timer";
        CheckPictures();
        if (InPlay(*m_table) && ArmedStep() == 0 && m_table->IsControlShown(ActionButtonId(m_table->Engine().Turn()))) {
            CheckPlayTurn(m_table->Engine().Turn());
        }
    }

    void CheckCards() {
        CGame& game = Game();
        std::set<u32> seen;
        auto see = [&](u32 card, const char* where) {
            if (card == NO_CARD) return;
            EXPECT_LT(card, 52u) << where;
            EXPECT_TRUE(seen.insert(card).second) << CardText(card) << " is in two places";
            if (card < 52) {
                EXPECT_TRUE(m_table->Engine().Cards().IsOut(card)) << CardText(card) << " not marked as used";
            }
        };
        for (u32 seat = 1; seat <= 4; ++seat) {
            for (u32 slot = 1; slot <= 5; ++slot) see(game.m_nHand[seat - 1][slot - 1], "hand");
        }
        // The kitty counts from the end of the deal until it leaves the table with the bidder's
        // discard; the cards it keeps listing after that may be in the bidder's hand.
        if (m_table->IsControlShown(IDC_KITTY_FRAME) && ArmedStep() != TIMER_DEAL) {
            for (u32 slot = 0; slot < 3; ++slot) see(game.m_nKitty[slot], "kitty");
        }
        for (u32 seat = 1; seat <= 4; ++seat) {
            u32 counts[4] = {0, 0, 0, 0};
            bool ace = false;
            for (u32 slot = 0; slot < 5; ++slot) {
                const u32 card = game.m_nHand[seat - 1][slot];
                if (card == ACE_OF_HEARTS)
                    ace = true;
                else if (card < 52)
                    ++counts[SuitOf(card)];
            }
            if (ace && game.m_nTrumpSuit < NO_TRUMP) ++counts[game.m_nTrumpSuit];
            for (u32 suit = 0; suit < 4; ++suit) {
                EXPECT_EQ(game.m_nSuitCount[seat - 1][suit], counts[suit]) << "seat " << seat << " suit " << suit;
            }
        }
    }

    // Hands are face up only while their seat acts (the high bidder also until trumps are named);
    // a computer's never, and a person playing alone against computers sees theirs throughout.
    void CheckPictures() {
        CGame& game = Game();
        for (u32 seat = 1; seat <= 4; ++seat) {
            const bool atTurn = m_table->IsControlShown(ActionButtonId(seat)) ||
                                (ArmedStep() == TIMER_TRUMP && seat == m_table->Engine().HighBidder());
            const bool faceUp =
                g_bShowAllCards || seat == m_table->LonePersonSeat() || (atTurn && !m_table->IsComputerSeat(seat));
            for (u32 slot = 1; slot <= 5; ++slot) {
                const u32 card = game.m_nHand[seat - 1][slot - 1];
                const int expected = card == NO_CARD ? IDB_CARD_BLANK
                                     : faceUp        ? IDB_CARD_FIRST + static_cast<int>(card)
                                                     : IDB_CARD_BACK;
                EXPECT_EQ(m_table->GetPictureBitmap(CardPictureId(seat, slot)), expected)
                    << "seat " << seat << " slot " << slot << (faceUp ? " should be face up" : " should be face down");
            }
        }
    }

    // Only the unplayed legal cards are offered, and "&Play" works while exactly one is chosen.
    // This leans on the model's own legality test, so it is an invariant for the seeded games;
    // the literal offered cards of the suggestion cases are what pin the rules down.
    void CheckPlayTurn(u32 seat) {
        CGame& game = Game();
        int checked = 0;
        for (u32 slot = 1; slot <= 5; ++slot) {
            const bool playable = game.m_nHand[seat - 1][slot - 1] != NO_CARD && !game.m_bPlayed[seat - 1][slot - 1] &&
                                  game.IsLegalPlay(seat, slot);
            EXPECT_EQ(m_table->IsControlShown(KeepBoxId(seat, slot)), playable) << "seat " << seat << " slot " << slot;
            if (playable && m_table->IsDlgButtonChecked(KeepBoxId(seat, slot))) ++checked;
        }
        EXPECT_EQ(m_table->IsControlEnabled(ActionButtonId(seat)), checked == 1);
    }

    std::function<u32(const CBidDlg&)> m_bidFor = [](const CBidDlg&) { return phase::kPass; };
    std::function<u32(const CTrumpDlg&)> m_trumpFor = [](const CTrumpDlg&) { return 0u; };
    std::function<void(CDialog&)> m_onPrompt;  // looks at a prompt as it opens, before it is answered
    int m_bidPrompts = 0;
    int m_trumpPrompts = 0;
    std::vector<u32> m_promptSeats;
    std::vector<std::vector<u32>> m_enabledBids;
};
