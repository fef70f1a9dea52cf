// SPDX-License-Identifier: GPL-3.0-or-later
// A referee for the computer seats that knows the rules only from the model and from its own
// reading of them: every bid, trump suit, keep and card of arena games is checked against the
// game's state, never against the players' helpers (IsAllowedBid and the like).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "arena/match.h"
#include "model/trace.h"
#include "quick_settings.h"
#include "test_support.h"

namespace {
// The auction's rule as the referee reads it: a pass, or one of the four values above the high
// bid; the dealer alone may bid 30 again over a 30.
bool RefereeAllowsBid(i32 bid, i32 highBid, bool isDealer) {
    if (bid == 0) return true;
    if (bid != 15 && bid != 20 && bid != 25 && bid != 30) return false;
    // With no bid yet highBid is 0, so each of the four values opens. Nothing can be above 30, so
    // there the second clause alone decides: 30 over 30 is true for the dealer and false for the
    // others, while 25 over 25 is false even for the dealer.
    return bid > highBid || (isDealer && bid == 30 && highBid == 30);
}

struct BidCase : NamedCase {
    u32 dealer;
    // Only the seats that spoke before the tested one are listed, so an empty list means that the
    // tested seat opens the auction.
    std::vector<std::pair<u32, i32>> before;  // seat and bid, in the order of the auction
    u32 seat;
    i32 bid;
    bool allowed;
};

class BidLegality : public ::testing::TestWithParam<BidCase> {};

// Both the referee's reading and the players' helper against the same written-out answers.
TEST_P(BidLegality, FollowsTheRulesOfTheAuction) {
    const BidCase& c = GetParam();
    CPartnersGame game;
    HandRecord record;
    record.Start(c.dealer);
    i32 high = 0;
    // The auction is written straight into the record while the game stays freshly built. Seats
    // count from 1 and the array from 0. A legal bid is never lower than the one before it, so the
    // last bid that is not a pass is the high one: 30, 0, 0 leaves high at 30.
    for (const auto& [seat, bid] : c.before) {
        record.bid[seat - 1] = bid;
        if (bid > 0) high = bid;
    }
    EXPECT_EQ(RefereeAllowsBid(c.bid, high, c.seat == c.dealer), c.allowed);
    // The helper is asked about real bids only; the row with a pass tests the referee's function
    // alone.
    if (c.bid != 0) {
        EXPECT_EQ(IsAllowedBid(ObserveSeat(game, record, c.seat), c.bid), c.allowed);
    }
}

// The earlier bids of each row follow the order of the table, which runs down from the seat after
// the dealer: 4, 3, 2, 1 when seat 1 deals and 1, 4, 3, 2 when seat 2 deals. A new row has to keep
// to it, because the seat tested must be the next to speak.
INSTANTIATE_TEST_SUITE_P(
    Auctions, BidLegality,
    ::testing::Values(BidCase{{"first_seat_opens_at_15"}, 1, {}, 4, 15, true},
                      BidCase{{"first_seat_opens_at_30"}, 1, {}, 4, 30, true},
                      BidCase{{"ten_is_no_bid"}, 1, {}, 4, 10, false},
                      BidCase{{"seventeen_is_no_bid"}, 1, {}, 4, 17, false},
                      BidCase{{"thirty_five_is_no_bid"}, 1, {}, 4, 35, false},
                      BidCase{{"a_pass_is_always_allowed"}, 1, {{4, 30}}, 3, 0, true},
                      BidCase{{"equal_to_the_high_bid_is_refused"}, 1, {{4, 20}}, 3, 20, false},
                      BidCase{{"above_the_high_bid_is_allowed"}, 1, {{4, 20}}, 3, 25, true},
                      BidCase{{"below_the_high_bid_is_refused"}, 1, {{4, 25}, {3, 0}}, 2, 20, false},
                      BidCase{{"a_bid_over_passes_opens"}, 1, {{4, 0}, {3, 0}}, 2, 15, true},
                      BidCase{{"a_non_dealer_cannot_hold_at_30"}, 1, {{4, 30}}, 3, 30, false},
                      BidCase{{"the_dealer_holds_at_30"}, 1, {{4, 30}, {3, 0}, {2, 0}}, 1, 30, true},
                      BidCase{{"the_partner_dealer_holds_at_30"}, 2, {{1, 0}, {4, 0}, {3, 30}}, 2, 30, true},
                      BidCase{{"the_dealer_cannot_hold_at_25"}, 1, {{4, 25}, {3, 0}, {2, 0}}, 1, 25, false},
                      BidCase{{"the_dealer_may_go_over_25"}, 1, {{4, 25}, {3, 0}, {2, 0}}, 1, 30, true},
                      BidCase{{"the_dealer_bids_over_a_single_opener"}, 3, {{2, 15}, {1, 0}, {4, 0}}, 3, 20, true}),
    CaseName());

// Passes every bid; keeps and plays like the easy level.
class Passer : public CSeatPlayer {
public:
    // The list belongs to the caller and is shared by all four passers, so it collects the seats
    // in the order they were asked and has to outlive the players.
    explicit Passer(std::vector<u32>* asked) : m_asked(asked) {}
    i32 ChooseBid(const SeatView& view) override {
        m_asked->push_back(view.seat);
        return 0;
    }
    u32 ChooseTrumps(const SeatView& view) override { return m_easy->ChooseTrumps(view); }
    KeepChoice ChooseKeeps(const SeatView& view) override { return m_easy->ChooseKeeps(view); }
    u32 ChoosePlay(const SeatView& view) override { return m_easy->ChoosePlay(view); }

private:
    std::vector<u32>* m_asked;
    std::unique_ptr<CSeatPlayer> m_easy = MakePlayer(PlayerKind::Easy, 0, MatchSettings{});
};

// Copies the result of the first auction it sees and ignores later ones, so the values can be read
// after the game has moved on.
class FirstHandWatcher : public GameWatcher {
public:
    void OnEvent(const CPartnersGame& game, const HandRecord& record, GameEvent event, u32) override {
        if (event != GameEvent::BiddingDone || m_bSeen) return;
        m_bSeen = true;
        dealerBid = record.bid[record.dealer - 1];
        winningBid = game.m_nWinningBid;
        winningBidder = game.m_nWinningBidder;
        bidCount = game.m_nBidCount;
    }
    i32 dealerBid = 0;
    i32 winningBid = 0;
    u32 winningBidder = 0;
    // Starts at a value the test does not expect, so that the expected 0 can only come from an
    // auction that was really seen.
    u32 bidCount = 99;

private:
    bool m_bSeen = false;
};

TEST(BidLegality, TheBaggedDealerIsNotAskedAndHoldsAt15) {
    std::vector<u32> asked;
    Passer passers[4] = {Passer(&asked), Passer(&asked), Passer(&asked), Passer(&asked)};
    CSeatPlayer* const seats[4] = {&passers[0], &passers[1], &passers[2], &passers[3]};
    FirstHandWatcher watcher;
    // One hand is the limit here; a second auction would add more seats to the list.
    PlayWholeGame(seats, 3, 1, &watcher);
    EXPECT_EQ(asked, (std::vector<u32>{4, 3, 2}));  // seat 1 deals the first hand
    // The forced 15 appears only in the game's winning bid. The record keeps the mark that the
    // dealer was not asked, and the count of bids stays 0.
    EXPECT_EQ(watcher.dealerBid, kNotAsked);
    EXPECT_EQ(watcher.winningBid, 15);
    EXPECT_EQ(watcher.winningBidder, 1u);
    EXPECT_EQ(watcher.bidCount, 0u);
}

// What a seat was asked and answered last, kept for the referee.
class AnswerRecorder : public CSeatPlayer {
public:
    explicit AnswerRecorder(std::unique_ptr<CSeatPlayer> player) : m_player(std::move(player)) {}
    i32 ChooseBid(const SeatView& view) override { return m_player->ChooseBid(view); }
    u32 ChooseTrumps(const SeatView& view) override { return m_player->ChooseTrumps(view); }
    // The view and the answer are stored because the referee compares both with the game when the
    // discard is reported. Each new call overwrites them, so they describe the latest hand only.
    KeepChoice ChooseKeeps(const SeatView& view) override {
        keepView = view;
        keeps = m_player->ChooseKeeps(view);
        return keeps;
    }
    u32 ChoosePlay(const SeatView& view) override { return m_player->ChoosePlay(view); }

    SeatView keepView;
    KeepChoice keeps;

private:
    std::unique_ptr<CSeatPlayer> m_player;
};

// Gathers a seat's cards into one mask. Empty slots are skipped, since a seat that has discarded
// and not yet drawn holds fewer than five cards.
CardMask HandOf(const CGame& game, u32 seat) {
    CardMask cards = 0;
    for (u32 slot = 0; slot < 5; ++slot) {
        if (IsCard(game.m_nHand[seat - 1][slot])) cards |= CardBit(game.m_nHand[seat - 1][slot]);
    }
    return cards;
}

// Checks each decision once the game has applied it, against the game as it was before.
class Referee : public GameWatcher {
public:
    // Keeps the caller's array, indexed by seat less one, without copying it; array and recorders
    // must outlive the referee.
    explicit Referee(AnswerRecorder* const* seats) : m_seats(seats) {}

    void OnEvent(const CPartnersGame& game, const HandRecord& record, GameEvent event, u32 seat) override {
        switch (event) {
        case GameEvent::BiddingDone: CheckAuction(game, record); break;
        case GameEvent::TrumpsNamed: Check(IsSuit(game.m_nTrumpSuit), "trumps named", seat); break;
        case GameEvent::SeatDiscarded: CheckKeeps(game, record, seat); break;
        case GameEvent::CardPlayed: CheckCard(game, record, seat); break;
        default: break;
        }
        // This must come after the checks: until here m_before is the position the decision was
        // made in, and from here on it is the starting point for the next event. The counter below
        // takes in every event, also those without a check of their own.
        m_before = game;
        ++decisions;
    }

    std::vector<std::string> faults;
    u32 decisions = 0;

private:
    // Faults are collected instead of asserted on the spot, so the test can show all of a game's
    // faults together with its seed.
    void Check(bool ok, const char* what, u32 seat) {
        if (!ok) faults.push_back(std::string(what) + " by seat " + std::to_string(seat));
    }

    // Replays the auction from the record, starting after the dealer, and compares the outcome
    // with the game's. With seat 1 dealing and bids of 20, 0, 25 and 0 it ends with high 25,
    // highBidder 2 and bids 2.
    void CheckAuction(const CPartnersGame& game, const HandRecord& record) {
        i32 high = 0;
        u32 highBidder = 0;
        u32 bids = 0;
        u32 seat = NextPlayingSeat(record.dealer);
        for (u32 n = 0; n < 4; ++n, seat = NextPlayingSeat(seat)) {
            const i32 bid = record.bid[seat - 1];
            // The dealer speaks last, so no high bidder at this point means three passes. The
            // return is needed because high is still 0 and would not match the forced 15 below.
            if (seat == record.dealer && highBidder == 0) {
                Check(bid == kNotAsked && game.m_nWinningBid == 15 && game.m_nWinningBidder == seat, "bagged dealer",
                      seat);
                return;
            }
            Check(RefereeAllowsBid(bid, high, seat == record.dealer), "bid", seat);
            // A dealer who repeats 30 also gets here and takes the contract over, although high
            // does not change.
            if (bid > 0) {
                high = bid;
                highBidder = seat;
                ++bids;
            }
        }
        Check(game.m_nWinningBid == high && game.m_nWinningBidder == highBidder && game.m_nBidCount == bids,
              "winning bid", highBidder);
    }

    // The seat holds exactly what it chose to keep, the bidder's kitty cards included.
    void CheckKeeps(const CPartnersGame& game, const HandRecord& record, u32 seat) {
        const AnswerRecorder& player = *m_seats[seat - 1];
        CardMask chosen = 0;
        CardMask offered = 0;
        // The choice is by slot, so it is translated into cards with the hand as it was before the
        // discard; by now the game's own slots have changed.
        for (u32 slot = 0; slot < 5; ++slot) {
            const u32 card = m_before.m_nHand[seat - 1][slot];
            offered |= CardBit(card);
            if (player.keeps.keep[slot]) chosen |= CardBit(card);
        }
        if (seat == game.m_nWinningBidder) {
            for (u32 k = 0; k < 3; ++k) {
                const u32 card = m_before.m_nKitty[k];
                // Checks what the bidder was shown, not what it chose: its view must have held the
                // real kitty.
                Check(player.keepView.kitty[k] == card, "kitty shown to the bidder", seat);
                offered |= CardBit(card);
                if (player.keeps.kittyKeep[k]) chosen |= CardBit(card);
            }
        }
        // A bidder who keeps three hand cards and one of the kitty holds four, has discarded four
        // of the eight offered and draws one. HandOf reads five slots, so the subtraction cannot
        // go below zero.
        const CardMask held = HandOf(game, seat);
        Check(held == chosen, "cards kept", seat);
        Check(record.discarded[seat - 1] == (offered & ~chosen), "cards discarded", seat);
        Check(record.drawCount[seat - 1] == 5u - static_cast<u32>(CountCards(held)), "cards to draw", seat);
    }

    // The card left the seat's hand, and the model allowed it in the position before.
    void CheckCard(const CPartnersGame&, const HandRecord& record, u32 seat) {
        const u32 card = record.played[record.playedCount - 1].card;
        TraceSilence silence;
        // Legality is worked out on the earlier position, because the card has already left the
        // hand in the current one. This changes m_before, which does no harm as OnEvent overwrites
        // it right after the check.
        m_before.ComputeLegalPlays(seat);
        bool legal = false;
        for (u32 slot = 1; slot <= 5; ++slot)
            legal = legal || (m_before.m_nHand[seat - 1][slot - 1] == card && m_before.IsLegalPlay(seat, slot));
        Check(legal, "card", seat);
    }

    AnswerRecorder* const* m_seats;
    CPartnersGame m_before;
};

TEST(Referee, EveryComputerDecisionOfArenaGamesKeepsTheRules) {
    constexpr u32 kHands = 15;  // per game: every kind of decision many times over
    const PlayerKind levels[3] = {PlayerKind::Easy, PlayerKind::Normal, PlayerKind::Hard};
    for (u32 pairing = 0; pairing < 3; ++pairing) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            std::unique_ptr<AnswerRecorder> players[4];
            // Two arrays of plain pointers are needed, since an array of pointers to a derived
            // class does not convert to one of pointers to its base. The unique_ptr array owns the
            // players.
            AnswerRecorder* recorders[4];
            CSeatPlayer* seats[4];
            for (u32 seat = 1; seat <= 4; ++seat) {
                // For teams 0 and 1 this gives Easy against Normal, Normal against Hard and Hard
                // against Easy.
                const PlayerKind kind = levels[(pairing + TeamOf(seat)) % 3];
                players[seat - 1] =
                    std::make_unique<AnswerRecorder>(MakePlayer(kind, seed * 10 + seat, QuickMatchSettings()));
                recorders[seat - 1] = players[seat - 1].get();
                seats[seat - 1] = players[seat - 1].get();
            }
            Referee referee(recorders);
            PlayWholeGame(seats, seed, kHands, &referee);
            // Without events the list of faults would be empty too, so this proves that the
            // referee was really called.
            EXPECT_GT(referee.decisions, 100u);
            EXPECT_EQ(referee.faults, std::vector<std::string>{}) << LevelName(levels[pairing]) << " seed " << seed;
        }
    }
}
}  // namespace
