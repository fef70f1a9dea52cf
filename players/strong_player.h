// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong computer player: every decision is judged on many random deals of the cards it
// cannot see, consistent with what its seat knows, each solved exactly; it takes what scores best
// across them. Given the same seed and the same views it makes the same decisions.
#include <atomic>
#include <cstdint>

#include "players/hand_outlook.h"
#include "players/seat_player.h"

struct StrongSettings {
    u32 playDeals = 20;     // deals per card played
    u32 keepDeals = 8;      // deals per keep compared
    u32 trumpDeals = 8;     // deals per suit when bidding or naming trumps
    u32 bidSuits = 2;       // suits judged for a bid, the most promising by their top trumps
    u32 trumpSuits = 3;     // suits judged when naming trumps
    int passValue = 0;      // what passing is worth, in points of difference
    int partnerMargin = 6;  // how much better than passing a bid over the partner must be
};

class CStrongPlayer : public CSeatPlayer {
public:
    explicit CStrongPlayer(std::uint64_t seed, StrongSettings settings = {});

    i32 ChooseBid(const SeatView& view) override;
    u32 ChooseTrumps(const SeatView& view) override;
    KeepChoice ChooseKeeps(const SeatView& view) override;
    u32 ChoosePlay(const SeatView& view) override;
    // The sampling loops and the search end at once: a decision under way, and every later one,
    // answers a legal choice from what it had judged so far.
    void RequestStop() override;

private:
    // Mean score difference for the seat's team if it were the bidder, per trump suit and bid:
    // perBid[suit][bid / 5 - 3]; only the `suits` most promising suits are judged, the others
    // are left at the lowest value.
    void RateSuits(const SeatView& view, u32 suits, double perBid[4][4]);
    bool Stopped() const { return m_stop.load(std::memory_order_relaxed); }

    StrongSettings m_settings;
    PlayerRandom m_random;
    std::atomic<bool> m_stop{false};
    PlaySolver m_solver;
};
