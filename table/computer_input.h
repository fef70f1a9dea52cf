// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer at a seat: it decides from what its seat can see, never from the game itself, and
// thinks on a worker thread during its step's pause so that the window stays responsive.
#include <cstdint>
#include <future>
#include <memory>

#include "players/seat_player.h"
#include "table/seat_input.h"

class CTableDlg;

class CComputerInput : public ISeatInput {
public:
    CComputerInput(CTableDlg& table, std::unique_ptr<CSeatPlayer> player);
    ~CComputerInput() override;

    u32 ChooseBid(const BidRequest& request) override;
    u32 ChooseTrump(u32 seat) override;
    bool UsesActionButton() const override { return false; }
    SeatKeeps ChooseKeeps(u32 seat) override;
    u32 ChoosePlaySlot(u32 seat) override;
    void PrepareDecision(u32 seat, SeatDecision decision) override;
    bool Ready() const override;
    void TableEnded() override;
    // Waits for a thought under way, if any: it uses the player owned here.
    void FinishThinking();

    // For tests: a step waits for the thought instead of letting a period pass, so that the
    // number of steps does not depend on how fast the machine thinks.
    static void WaitForThoughts(bool wait);

    struct Answer {
        i32 bid = 0;
        u32 suit = 0;
        KeepChoice keeps;
        u32 slot = 0;
    };

private:
    // The answer thought out for this decision, or one decided now; `view` is what it was
    // decided from.
    Answer Take(SeatDecision decision, u32 seat, SeatView& view);
    SeatView View(u32 seat) const;

    CTableDlg& m_table;
    std::unique_ptr<CSeatPlayer> m_pPlayer;
    SeatDecision m_thoughtDecision = SeatDecision::Bid;
    u32 m_nThoughtSeat = 0;
    SeatView m_thoughtView;
    std::future<Answer> m_thought;  // after the player, so that it is joined before the player goes
};

// The input a new table gives the seat: the strong computer player where the program's setting
// says the computer plays it, else a person's.
std::unique_ptr<ISeatInput> MakeSeatInput(CTableDlg& table, u32 seat);
