// SPDX-License-Identifier: GPL-3.0-or-later
// Computer seats at the table: whole games against them and among them, what the screen shows of
// their hands, the record their views are built from, and their thinking off the window's thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "phase_fixture.h"
#include "players/baseline_player.h"
#include "players/strong_player.h"
#include "table/computer_input.h"

namespace {

// Few sampled deals per decision: the strong player's own paths, at a test's pace.
const StrongSettings kQuickStrong{2, 1, 1, 1, 1};

enum class Kind { Baseline, QuickStrong };

std::unique_ptr<CSeatPlayer> MakePlayer(Kind kind, u32 seat) {
    if (kind == Kind::Baseline) return std::make_unique<CBaselinePlayer>();
    return std::make_unique<CStrongPlayer>(seat, kQuickStrong);
}

class ComputerSeatTest : public PhaseFixture {
protected:
    void SetUp() override {
        PhaseFixture::SetUp();
        CComputerInput::WaitForThoughts(true);
    }

    void TearDown() override {
        PhaseFixture::TearDown();
        CComputerInput::WaitForThoughts(false);
    }

    // Ticks the launcher's boxes for these seats and opens the table; the computers there are
    // given the player of the kind asked for.
    void OpenWithComputers(const std::vector<u32>& seats, Kind kind) {
        for (u32 seat : seats) g_bComputerSeat[seat - 1] = true;
        OpenTable();
        for (u32 seat = 1; seat <= 4; ++seat) {
            ASSERT_EQ(m_table->IsComputerSeat(seat), g_bComputerSeat[seat - 1]) << "seat " << seat;
            if (g_bComputerSeat[seat - 1]) {
                m_table->SetSeatInput(seat, std::make_unique<CComputerInput>(*m_table, MakePlayer(kind, seat)));
            }
        }
    }

    // The person's turn: keeps the suggested cards, plays the suggested or first offered card.
    void ActForThePerson() {
        const u32 seat = m_table->Engine().Turn();
        ASSERT_FALSE(m_table->IsComputerSeat(seat)) << "the table waits for computer seat " << seat;
        ASSERT_TRUE(m_table->IsControlShown(ActionButtonId(seat)));
        if ((m_table->CurrentPhase() == TablePhase::Discarding)) {
            KeepWithinDraw(seat);
            m_table->ClickDlgButton(ActionButtonId(seat));
            CheckTable();
        } else {
            PlayOffered();
        }
    }

    // Every tick and every turn until the game is over, with the table's rules checked after each
    // and no computer seat's action button ever shown.
    void PlayToTheEnd() {
        for (int action = 0; action < 20000 && !Game().m_bGameOver && !HasFailure(); ++action) {
            if (ArmedStep() != 0) {
                Tick();
            } else {
                ActForThePerson();
            }
            for (u32 seat = 1; seat <= 4; ++seat) {
                if (m_table->IsComputerSeat(seat)) {
                    EXPECT_FALSE(m_table->IsControlShown(ActionButtonId(seat))) << "seat " << seat;
                }
            }
        }
    }

    // What every whole game ends with: a side at 120 or more named the winner, no timer left,
    // one score row per hand under the tally.
    void ExpectGameWon() {
        ASSERT_TRUE(Game().m_bGameOver);
        ASSERT_GE(Game().m_nWinningTeam, 0);
        EXPECT_GE(Game().GetScore(static_cast<u32>(Game().m_nWinningTeam)), 120);
        const std::vector<std::string> log = Log();
        EXPECT_TRUE(std::any_of(log.end() - 3, log.end(),
                                [](const std::string& line) { return line.rfind("Winners are ", 0) == 0; }));
        EXPECT_TRUE(StepTimers().empty());
        EXPECT_EQ(m_table->m_lcScores.GetItemCount(), static_cast<int>(Game().m_nHandsPlayed) + 1);
    }

    // Each turn line of a seat is followed by that seat's action: the same lines a person writes.
    void ExpectEveryTurnAnswered() {
        const std::vector<std::string> log = Log();
        for (size_t i = 0; i + 1 < log.size(); ++i) {
            for (u32 seat = 1; seat <= 4; ++seat) {
                const std::string name = DisplayName(seat);
                if (log[i] == name + "'s turn to bid") {
                    EXPECT_TRUE(log[i + 1].rfind(name + " bids ", 0) == 0 || log[i + 1] == name + " passes")
                        << log[i + 1];
                } else if (log[i] == name + "'s turn to discard") {
                    EXPECT_EQ(log[i + 1].rfind(name + " draws ", 0), 0u) << log[i + 1];
                } else if (log[i] == name + "'s turn to play") {
                    EXPECT_EQ(log[i + 1].rfind(name + " plays card ", 0), 0u) << log[i + 1];
                }
            }
        }
    }
};

// The computer players know only four seats in two partnerships: in the launcher's other games
// a ticked seat is a person's, and the table waits for its action button.
TEST_F(ComputerSeatTest, GamesOfOtherSeatPlansGiveEverySeatToAPerson) {
    const struct {
        u32 players;
        u32 gameType;
    } games[] = {{3, 1}, {4, 1}, {6, 2}, {6, 3}};
    for (const auto& game : games) {
        SCOPED_TRACE(std::to_string(game.players) + " players, type " + std::to_string(game.gameType));
        g_nPlayers = game.players;
        g_nGameType = game.gameType;
        g_nSides = game.players / game.gameType;
        for (u32 seat = 2; seat <= 3; ++seat) g_bComputerSeat[seat - 1] = true;
        OpenTable();
        for (u32 seat = 1; seat <= game.players; ++seat) EXPECT_FALSE(m_table->IsComputerSeat(seat)) << "seat " << seat;
        for (u32 seat = 2; seat <= 3; ++seat) g_bComputerSeat[seat - 1] = false;
        m_table.reset();
    }
}

TEST_F(ComputerSeatTest, APersonAtSeatOnePlaysAWholeGameAgainstThreeStrongComputers) {
    // The person bids 20 where it may and names the suit of its first card.
    m_bidFor = [](const CBidDlg& prompt) { return prompt.m_nCurrentBid < 20 ? 20u : phase::kPass; };
    m_trumpFor = [this](const CTrumpDlg&) { return SuitOf(Game().m_nHand[0][0]); };
    SeedCardSource(3);
    OpenWithComputers({2, 3, 4}, Kind::QuickStrong);
    PlayToTheEnd();
    ExpectGameWon();
    ExpectEveryTurnAnswered();
    EXPECT_FALSE(m_promptSeats.empty());
    EXPECT_TRUE(std::all_of(m_promptSeats.begin(), m_promptSeats.end(), [](u32 seat) { return seat == 1; }))
        << "a prompt opened for a computer seat";
}

TEST_F(ComputerSeatTest, FourComputersPlayAWholeGameOnTheirStepsAlone) {
    SeedCardSource(5);
    OpenWithComputers({1, 2, 3, 4}, Kind::Baseline);
    int ticks = 0;
    for (; ticks < 20000 && !Game().m_bGameOver && !HasFailure(); ++ticks) {
        ASSERT_NE(ArmedStep(), 0u) << "the table waits with nobody at it";
        Tick();
    }
    ExpectGameWon();
    ExpectEveryTurnAnswered();
    EXPECT_EQ(m_bidPrompts + m_trumpPrompts, 0);
    EXPECT_TRUE(m_messages.empty());
}

// Whether a seat's hand is face up: every card of it shows its face.
TEST_F(ComputerSeatTest, OnlyAPersonAloneAgainstComputersSeesTheirHandThroughout) {
    struct Case {
        const char* what;
        std::vector<u32> computers;
        bool showAllCards;
        const char* alwaysUp;  // per seat 1..4: 'U' always face up, 'D' always face down,
                               // '-' face up at its own turns only
    };
    const Case cases[] = {
        {"one person", {2, 3, 4}, false, "UDDD"},
        {"one person, all cards shown", {2, 3, 4}, true, "UUUU"},
        {"two people", {3, 4}, false, "--DD"},
        {"the person at seat 3", {1, 2, 4}, false, "DDUD"},
    };
    m_bidFor = [](const CBidDlg& prompt) { return prompt.m_nCurrentBid < 20 ? 20u : phase::kPass; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_bShowAllCards = c.showAllCards;
        SeedCardSource(11);
        OpenWithComputers(c.computers, Kind::Baseline);
        auto expectFaces = [&](const char* when) {
            for (u32 seat = 1; seat <= 4; ++seat) {
                const bool any = std::any_of(std::begin(Game().m_nHand[seat - 1]), std::end(Game().m_nHand[seat - 1]),
                                             [](u32 card) { return card != NO_CARD; });
                const char rule = c.alwaysUp[seat - 1];
                if (!any || rule == '-') continue;
                bool down = true;
                for (u32 slot = 1; slot <= 5; ++slot) {
                    const u32 card = Game().m_nHand[seat - 1][slot - 1];
                    if (card != NO_CARD)
                        down = down && m_table->GetPictureBitmap(CardPictureId(seat, slot)) == IDB_CARD_BACK;
                }
                EXPECT_EQ(rule == 'U' ? HandFaceUp(seat) : down, true) << "seat " << seat << " " << when;
            }
        };
        m_onPrompt = [&](CDialog&) { expectFaces("under a prompt"); };
        while (!LogHas("Current score:") && !HasFailure()) {
            if (ArmedStep() != 0) {
                Tick();
            } else {
                ActForThePerson();
            }
            expectFaces("after a step");
        }
        m_onPrompt = nullptr;
        m_table.reset();
        for (bool& computer : g_bComputerSeat) computer = false;
    }
}

// A computer dealer that always answers the same bid, counting how often it is asked.
class FixedBidder : public CBaselinePlayer {
public:
    FixedBidder(i32 bid, int* asked) : m_bid(bid), m_asked(asked) {}
    i32 ChooseBid(const SeatView&) override { return ++*m_asked, m_bid; }

private:
    i32 m_bid;
    int* m_asked;
};

TEST_F(ComputerSeatTest, AComputerDealerIsBaggedUnaskedMayHoldAtThirtyAndCannotUnderbid) {
    struct Case {
        const char* what;
        std::map<u32, u32> personBids;  // seats 2..4
        i32 answer;                     // what the dealer's player says when asked
        int asked;
        const char* line;
        u32 highBidder, highBid;
    };
    const Case cases[] = {
        {"everybody passes", {}, 20, 0, "Dealer is bagged", 1, 15},
        {"seat 3 bids 30", {{3, 30}}, 30, 1, "Player 1 bids 30", 1, 30},
        {"an answer under the high bid", {{2, 25}}, 20, 1, "Player 1 passes", 2, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptBids(c.personBids);
        OpenTable();
        int asked = 0;
        m_table->SetSeatInput(
            1, std::make_unique<CComputerInput>(*m_table, std::make_unique<FixedBidder>(c.answer, &asked)));
        for (int tick = 0; tick < 100 && ArmedStep() != TIMER_TRUMP && !HasFailure(); ++tick) Tick();
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(LogHas(c.line));
        EXPECT_EQ(m_table->Engine().HighBidder(), c.highBidder);
        EXPECT_EQ(static_cast<u32>(m_table->Engine().HighBid()), c.highBid);
        m_table.reset();
    }
}

// The record the computers' views are built from, after a hand played by people through the
// prompts and buttons: bids in seat order, each seat's own discards (the bidder's untaken kitty
// cards among them), and the cards in the order played.
TEST_F(ComputerSeatTest, TheTableRecordsBidsDiscardsAndPlaysAsTheyHappen) {
    StackSuitedHands("Qh Kh Jh");
    ScriptBids({{3, 20}});
    ScriptTrumps(3);
    OpenTable();
    RunUntilWaiting();
    const HandRecord& record = m_table->Engine().Record();
    EXPECT_EQ(record.dealer, 1u);
    EXPECT_TRUE(record.biddingOver);
    EXPECT_EQ(std::vector<i32>(std::begin(record.bid), std::end(record.bid)),
              (std::vector<i32>{0, 0, 20, 0, kNotAsked, kNotAsked}));
    EXPECT_FALSE(record.kittyShown);
    Discard("Kc Qc Jc Ac");  // seat 4
    RunUntilWaiting();
    EXPECT_TRUE(record.kittyShown);
    Discard("2d 3d 4d", {1});  // seat 3, the bidder, takes 8d
    RunUntilWaiting();
    KeepEverything();  // seat 2
    RunUntilWaiting();
    Discard("5s Js Ah As");  // seat 1
    const CardMask expected[4] = {CardBit(Card("Tc")), 0,
                                  CardBit(Card("6d")) | CardBit(Card("7d")) | CardBit(Card("9d")) | CardBit(Card("Td")),
                                  CardBit(Card("2c"))};
    const u32 draws[4] = {1, 0, 1, 1};
    for (u32 seat = 1; seat <= 4; ++seat) {
        EXPECT_TRUE(record.discardDone[seat - 1]) << "seat " << seat;
        EXPECT_EQ(record.discarded[seat - 1], expected[seat - 1]) << "seat " << seat;
        EXPECT_EQ(record.drawCount[seat - 1], draws[seat - 1]) << "seat " << seat;
    }
    std::vector<std::string> played;
    for (int card = 0; card < 4; ++card) {
        RunUntilWaiting();
        played.push_back(CardText(ShownPlayBoxes(m_table->Engine().Turn()).front()));
        Play(played.back());
    }
    ASSERT_EQ(record.playedCount, 4u);
    const u32 order[4] = {3, 2, 1, 4};  // the bidder leads
    for (u32 i = 0; i < 4; ++i) {
        EXPECT_EQ(record.played[i].seat, order[i]);
        EXPECT_EQ(CardText(record.played[i].card), played[i]);
    }
    RunUntilWaiting();
    EXPECT_EQ(record.playedCount, 4u) << "the next trick's leader has not played yet";
}

// A computer player that answers a bid only once the test lets it, or once it is asked to stop
// as a real player would be, and notes whether its answer was given before it was destroyed.
class GatedBidder : public CBaselinePlayer {
public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        bool stopAsked = false;
        std::atomic<bool> answered{false};
        std::atomic<bool> answeredBeforeDestroyed{false};
        std::atomic<bool> gaveUpWaiting{false};
        std::atomic<int> asked{0};
        void Open() { Set(open); }
        void Set(bool& flag) {
            std::lock_guard<std::mutex> lock(mutex);
            flag = true;
            opened.notify_all();
        }
        bool StopAsked() {
            std::lock_guard<std::mutex> lock(mutex);
            return stopAsked;
        }
    };
    explicit GatedBidder(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    ~GatedBidder() override { m_gate->answeredBeforeDestroyed = m_gate->answered.load(); }

    i32 ChooseBid(const SeatView& view) override {
        {
            // Not a pause: the limit only turns a close that waits for the thought into a failure
            // instead of a test that never ends.
            std::unique_lock<std::mutex> lock(m_gate->mutex);
            const bool released = m_gate->opened.wait_for(lock, std::chrono::seconds(60),
                                                          [this] { return m_gate->open || m_gate->stopAsked; });
            m_gate->gaveUpWaiting = !released;
        }
        m_gate->answered = true;
        ++m_gate->asked;
        return CBaselinePlayer::ChooseBid(view);
    }
    void RequestStop() override { m_gate->Set(m_gate->stopAsked); }

private:
    std::shared_ptr<Gate> m_gate;
};

class ThinkingTest : public PhaseFixture {
protected:
    // Seat 4, the first to bid, is a computer that thinks until the gate opens.
    CComputerInput& OpenWithGatedSeatFour() {
        OpenTable();
        auto input = std::make_unique<CComputerInput>(*m_table, std::make_unique<GatedBidder>(m_gate));
        CComputerInput& seat4 = *input;
        m_table->SetSeatInput(4, std::move(input));
        while (ArmedStep() == TIMER_DEAL) Tick();
        return seat4;
    }

    std::shared_ptr<GatedBidder::Gate> m_gate = std::make_shared<GatedBidder::Gate>();
};

TEST_F(ThinkingTest, TheBidStepWaitsForAThinkingComputerWithoutHoldingUpTheWindow) {
    CComputerInput& seat4 = OpenWithGatedSeatFour();
    for (int period = 0; period < 3; ++period) {
        Tick();  // returns while the computer still thinks
        EXPECT_EQ(ArmedStep(), TIMER_BID);
        EXPECT_FALSE(LogHas("Player 4's turn to bid"));
    }
    m_gate->Open();
    seat4.FinishThinking();
    Tick();
    EXPECT_TRUE(LogHas("Player 4's turn to bid"));
    EXPECT_TRUE(LogHas("Player 4 bids 15") || LogHas("Player 4 passes"));
    EXPECT_EQ(Bidder(), 3u);
}

// The thought is never let through here: only the stop the close asks for ends it, and the
// table goes at once, its player after the thought's end.
TEST_F(ThinkingTest, ATableEndedMidThoughtStopsTheThoughtInsteadOfWaitingForIt) {
    struct Case {
        const char* what;
        std::function<void(CTableDlg&)> close;
        bool stopAtTheClose;  // else when the table object goes
    };
    const Case cases[] = {
        {"\"&Close\", the end confirmed", [](CTableDlg& table) { table.ClickDlgButton(IDOK); }, true},
        {"Escape, the end confirmed", [](CTableDlg& table) { table.PressEscape(); }, true},
        {"the close box, the end confirmed", [](CTableDlg& table) { table.PressCloseBox(); }, true},
        {"the program ends with the table open", [](CTableDlg&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_gate = std::make_shared<GatedBidder::Gate>();
        OpenWithGatedSeatFour();
        EXPECT_FALSE(m_gate->answered);
        c.close(*m_table);
        EXPECT_EQ(m_table->IsOpen(), !c.stopAtTheClose);
        EXPECT_EQ(m_gate->StopAsked(), c.stopAtTheClose);
        m_table.reset();
        EXPECT_TRUE(m_gate->StopAsked());
        EXPECT_FALSE(m_gate->gaveUpWaiting) << "the close waited for the thought";
        EXPECT_TRUE(m_gate->answeredBeforeDestroyed) << "the player went before its thought ended";
    }
}

TEST_F(ThinkingTest, AGameKeptAtTheCloseQuestionKeepsTheThoughtUnderWay) {
    CComputerInput& seat4 = OpenWithGatedSeatFour();
    m_gate->Open();
    m_answer = IDNO;
    m_table->ClickDlgButton(IDOK);  // "End this game?" No: the bid step is armed again
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_TRUE(m_table->IsOpen());
    EXPECT_EQ(ArmedStep(), TIMER_BID);
    seat4.FinishThinking();
    EXPECT_FALSE(m_gate->StopAsked()) << "a game kept is a thought kept";
    EXPECT_EQ(m_gate->asked, 1) << "the seat thought its bid over again";
    Tick();
    EXPECT_TRUE(LogHas("Player 4 bids 15") || LogHas("Player 4 passes"));
}

}  // namespace
