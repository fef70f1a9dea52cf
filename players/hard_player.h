// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hard computer player. Like the strong one it judges each choice on imagined deals of the
// cards it cannot see, each solved exactly, but its deals follow what the other seats' bids,
// trumps, keeps and play imply; it takes more deals where the choice is close and stops early
// where it is clear; it keeps its trumps unless the deals clearly say otherwise; and it bids
// above the lowest when its hand makes the higher bid nearly always. Given the same seed and the
// same views it makes the same decisions; after RequestStop every decision returns at once.
#include <atomic>
#include <cstdint>

#include "players/deal_inference.h"
#include "players/seat_player.h"

struct HardSettings {
    u32 fewestDeals = 8;  // before a bid, trump suit or keep may be judged clear
    u32 mostDeals = 32;   // for a bid, trump suit or keep
    u32 fewestPlayDeals = 12;
    u32 mostPlayDeals = 40;
    double clearMargin = 2.0;      // standard errors by which the best must lead to stop early
    u32 judgedSuits = 3;           // suits judged for a bid or as trumps, the most promising first
    int partnerMargin = 6;         // how much better than passing a bid over the partner must be
    double raiseMakes = 0.85;      // how often a bid above the lowest must be made to be chosen
    double dropTrumpMargin = 1.0;  // points a hand by which dropping a trump must win
};

class CHardPlayer : public CSeatPlayer {
public:
    explicit CHardPlayer(std::uint64_t seed, HardSettings settings = {});

    i32 ChooseBid(const SeatView& view) override;
    u32 ChooseTrumps(const SeatView& view) override;
    KeepChoice ChooseKeeps(const SeatView& view) override;
    u32 ChoosePlay(const SeatView& view) override;
    void RequestStop() override { m_stop = true; }

private:
    bool Stopped() const { return m_stop.load(std::memory_order_relaxed); }

    HardSettings m_settings;
    PlayerRandom m_random;
    PlaySolver m_solver;
    std::atomic<bool> m_stop{false};
};
