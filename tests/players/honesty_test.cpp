// SPDX-License-Identifier: GPL-3.0-or-later
// The honesty of every level at every decision of the first hands of seeded games: the cards the seat cannot
// see (the other hands, the other seats' discards, the kitty it has not seen) are dealt again,
// consistently with the public record, and a player of the same seed must decide the same.
// The deals' inference from the bids and keeps is covered: it reads only the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arena/match.h"
#include "model/trace.h"
#include "quick_settings.h"

namespace {
constexpr u32 kHandsPerGame = 10;  // enough for every kind of decision many times over

MatchSettings QuickSettings() {
    MatchSettings settings = QuickMatchSettings();
    settings.hard.judgedSuits = 2;
    return settings;
}

// The game and the hand's record as the game loop last reported them.
class Tap : public GameWatcher {
public:
    void OnEvent(const CPartnersGame& game, const HandRecord& record, GameEvent, u32) override {
        this->game = &game;
        this->record = &record;
    }
    const CPartnersGame* game = nullptr;
    const HandRecord* record = nullptr;
};

// Whether every card played so far was legal, by the model, from the hands the seats held
// before the first trick.
bool PlayIsLegal(const CPartnersGame& game, const HandRecord& record) {
    TraceSilence silence;
    CPartnersGame replay;
    replay.SetTrump(game.m_nTrumpSuit);
    for (u32 seat = 1; seat <= 4; ++seat) {
        std::vector<u32> cards;
        for (u32 slot = 0; slot < 5; ++slot) {
            if (IsCard(game.m_nHand[seat - 1][slot])) cards.push_back(game.m_nHand[seat - 1][slot]);
        }
        for (u32 i = 0; i < record.playedCount; ++i) {
            if (record.played[i].seat == seat) cards.push_back(record.played[i].card);
        }
        for (u32 slot = 1; slot <= cards.size() && slot <= 5; ++slot) replay.PlaceCard(seat, slot, cards[slot - 1]);
    }
    for (u32 i = 0; i < record.playedCount; ++i) {
        const PlayedCard& play = record.played[i];
        replay.ComputeLegalPlays(play.seat);
        u32 slot = 1;
        while (slot <= 5 && replay.m_nHand[play.seat - 1][slot - 1] != play.card) ++slot;
        if (slot > 5 || !replay.IsLegalPlay(play.seat, slot)) return false;
        replay.PlayCard(play.seat, slot, play.card);
        replay.RemoveCard(play.seat, slot);
        if (replay.IsTrickComplete()) {
            replay.EndTrick();
            replay.m_nLedCard = NO_CARD;
        }
    }
    return true;
}

// Another deal of the cards `seat` cannot see: one random exchange of them among every place
// they can be, kept when the play so far stays legal. False when none was found.
bool DealUnseenAgain(u32 seat, std::mt19937_64& random, CPartnersGame& game, HandRecord& record) {
    CardMask seen = record.discarded[seat - 1];
    for (u32 slot = 0; slot < 5; ++slot) {
        if (IsCard(game.m_nHand[seat - 1][slot])) seen |= CardBit(game.m_nHand[seat - 1][slot]);
    }
    for (u32 i = 0; i < record.playedCount; ++i) seen |= CardBit(record.played[i].card);
    const bool kittySeen = record.biddingOver && record.kittyShown && seat == game.m_nWinningBidder;
    for (u32 k = 0; k < 3 && kittySeen; ++k) seen |= CardBit(game.m_nKitty[k]);
    std::vector<u32> unseen;
    for (u32 card = 0; card < 52; ++card) {
        if (!Holds(seen, card)) unseen.push_back(card);
    }
    const CPartnersGame original = game;
    const HandRecord originalRecord = record;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<u32> image = unseen;
        std::shuffle(image.begin(), image.end(), random);
        u32 to[52];
        for (u32 card = 0; card < 52; ++card) to[card] = card;
        for (std::size_t i = 0; i < unseen.size(); ++i) to[unseen[i]] = image[i];
        game = original;
        record = originalRecord;
        for (u32 s = 1; s <= 4; ++s) {
            if (s == seat) continue;
            for (u32 slot = 1; slot <= 5; ++slot) {
                const u32 card = original.m_nHand[s - 1][slot - 1];
                if (!IsCard(card)) continue;
                game.RemoveCard(s, slot);
                game.PlaceCard(s, slot, to[card]);
            }
            CardMask discards = 0;
            for (CardMask rest = originalRecord.discarded[s - 1]; rest != 0; rest &= rest - 1)
                discards |= CardBit(to[FirstCard(rest)]);
            record.discarded[s - 1] = discards;
        }
        for (u32 k = 0; k < 3; ++k) game.m_nKitty[k] = to[original.m_nKitty[k]];
        if (!IsSuit(game.m_nTrumpSuit) || PlayIsLegal(game, record)) return true;
    }
    game = original;
    record = originalRecord;
    return false;
}

// Plays as its player does, and at each decision asks two fresh players of one seed: one with
// the seat's view, one with the view of the same moment after the unseen cards are dealt again.
class HonestyProbe : public CSeatPlayer {
public:
    HonestyProbe(PlayerKind level, std::uint64_t seed, const Tap& tap, std::vector<std::string>* differences)
        : m_level(level),
          m_seed(seed),
          m_player(MakePlayer(level, seed, QuickSettings())),
          m_tap(tap),
          m_differences(differences),
          m_random(seed) {}

    i32 ChooseBid(const SeatView& view) override {
        Compare(view, "bid", [](CSeatPlayer& p, const SeatView& v) { return p.ChooseBid(v); });
        return m_player->ChooseBid(view);
    }
    u32 ChooseTrumps(const SeatView& view) override {
        Compare(view, "trumps", [](CSeatPlayer& p, const SeatView& v) { return p.ChooseTrumps(v); });
        return m_player->ChooseTrumps(view);
    }
    KeepChoice ChooseKeeps(const SeatView& view) override {
        Compare(view, "keeps", [](CSeatPlayer& p, const SeatView& v) {
            const KeepChoice choice = p.ChooseKeeps(v);
            u32 flags = 0;
            for (u32 i = 0; i < 8; ++i) flags |= (i < 5 ? choice.keep[i] : choice.kittyKeep[i - 5]) ? 1u << i : 0;
            return flags;
        });
        return m_player->ChooseKeeps(view);
    }
    u32 ChoosePlay(const SeatView& view) override {
        Compare(view, "play", [](CSeatPlayer& p, const SeatView& v) { return p.ChoosePlay(v); });
        return m_player->ChoosePlay(view);
    }

    u32 compared = 0;
    u32 dealtAgain = 0;

private:
    template <typename Decide>
    void Compare(const SeatView& view, const char* kind, Decide decide) {
        CPartnersGame game = *m_tap.game;
        HandRecord record = *m_tap.record;
        dealtAgain += DealUnseenAgain(view.seat, m_random, game, record) ? 1 : 0;
        const SeatView other = ObserveSeat(game, record, view.seat);
        const auto asSeen = decide(*MakePlayer(m_level, m_seed + compared, QuickSettings()), view);
        const auto asDealtAgain = decide(*MakePlayer(m_level, m_seed + compared, QuickSettings()), other);
        ++compared;
        if (asSeen != asDealtAgain)
            m_differences->push_back(std::string(LevelName(m_level)) + " " + kind + " of seat " +
                                     std::to_string(view.seat) + " after " + std::to_string(view.playedCount) +
                                     " cards");
    }

    PlayerKind m_level;
    std::uint64_t m_seed;
    std::unique_ptr<CSeatPlayer> m_player;
    const Tap& m_tap;
    std::vector<std::string>* m_differences;
    std::mt19937_64 m_random;
};

class Honesty : public ::testing::TestWithParam<PlayerKind> {};

TEST_P(Honesty, EveryDecisionIsTheSameWhenTheUnseenCardsAreDealtAgain) {
    std::vector<std::string> differences;
    u32 compared = 0;
    u32 dealtAgain = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Tap tap;
        std::vector<std::unique_ptr<HonestyProbe>> probes;
        CSeatPlayer* seats[4];
        for (u32 seat = 1; seat <= 4; ++seat) {
            probes.push_back(std::make_unique<HonestyProbe>(GetParam(), seed * 10 + seat, tap, &differences));
            seats[seat - 1] = probes.back().get();
        }
        PlayWholeGame(seats, seed, kHandsPerGame, &tap);
        for (const auto& probe : probes) {
            compared += probe->compared;
            dealtAgain += probe->dealtAgain;
        }
    }
    EXPECT_EQ(differences, std::vector<std::string>{});
    EXPECT_GT(compared, 300u);
    EXPECT_GT(dealtAgain, compared * 9 / 10);  // a deal that keeps the play legal is nearly always found
}

INSTANTIATE_TEST_SUITE_P(Levels, Honesty, ::testing::Values(PlayerKind::Easy, PlayerKind::Normal, PlayerKind::Hard),
                         [](const ::testing::TestParamInfo<PlayerKind>& info) { return LevelName(info.param); });
}  // namespace
