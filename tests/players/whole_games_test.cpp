/*
 * Plays games between computer players and checks what must hold whatever they decide.
 * PlayWholeGame reports its events to an InvariantWatcher, which inspects the game and the hand
 * record and keeps the first failure as text for the test to read afterwards. The same watcher
 * serves ordinary players and players told to stop beforehand. The Match tests cover the layer
 * above: equal results for different thread counts, paired games with swapped sides, and the
 * Wilson interval.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/match.h"
#include "players/baseline_player.h"
#include "quick_settings.h"

namespace {
// Checks, after every step of every hand, what must hold whoever plays: each card in one place,
// full hands after the draw, five tricks of four cards, and points that add up.
class InvariantWatcher : public GameWatcher {
public:
    void OnEvent(const CPartnersGame& game, const HandRecord& record, GameEvent event, u32 seat) override {
        // After a failure nothing more is checked or counted, so Hands() matches the game's own
        // number only when Failure() is empty.
        if (!m_failure.empty()) return;
        CheckCardsInOnePlace(game, record);
        if (event == GameEvent::HandDrawn) {
            for (u32 s = 1; s <= 4; ++s) {
                for (u32 slot = 0; slot < 5; ++slot) {
                    if (!IsCard(game.m_nHand[s - 1][slot])) Fail("a hand is short after the draw");
                }
            }
        }
        // The event is tested first, so seat serves as an index only for an event that belongs to
        // a seat.
        if (event == GameEvent::SeatDiscarded && record.drawCount[seat - 1] > 5) Fail("more than five cards drawn");
        if (event == GameEvent::HandScored) CheckScore(game, record);
    }
    const std::string& Failure() const { return m_failure; }
    u32 Hands() const { return m_nHands; }

private:
    void Fail(const std::string& what) {
        if (m_failure.empty()) m_failure = what;
    }

    // Counts every card over the hands, the discards and the cards played. Only a count above one
    // is a fault: cards still in the kitty or never dealt are not looked up here and rightly count
    // zero.
    void CheckCardsInOnePlace(const CPartnersGame& game, const HandRecord& record) {
        int seen[52] = {};
        for (u32 s = 0; s < 4; ++s) {
            for (u32 slot = 0; slot < 5; ++slot) {
                if (IsCard(game.m_nHand[s][slot])) ++seen[game.m_nHand[s][slot]];
            }
            for (u32 card = 0; card < 52; ++card) seen[card] += Holds(record.discarded[s], card) ? 1 : 0;
        }
        for (u32 i = 0; i < record.playedCount; ++i) ++seen[record.played[i].card];
        for (u32 card = 0; card < 52; ++card) {
            if (seen[card] > 1) Fail("card " + CardText(card) + " is in two places");
        }
    }

    void CheckScore(const CPartnersGame& game, const HandRecord& record) {
        ++m_nHands;
        if (record.playedCount != 20 || game.m_nTricksPlayed != 5) Fail("a hand ended without five full tricks");
        const i32 bidderTeam = static_cast<i32>(game.GetTeam(game.m_nWinningBidder));
        for (i32 team = 0; team < 2; ++team) {
            const i32 points = game.m_nHandPoints[team];
            // The one negative score allowed is the bidding team losing exactly its bid. After a
            // bid of 25, -25 is right for the bidders, while -20, or -25 for the other team, is a
            // failure. The upper limit of 30 is five tricks at 5 points and 5 more for the best
            // card.
            const bool set = team == bidderTeam && points == -game.m_nWinningBid;
            if (points % 5 != 0 || points > 30 || (points < 0 && !set)) Fail("hand points " + std::to_string(points));
        }
        if (game.m_nTricksWon[0] + game.m_nTricksWon[1] != 5) Fail("tricks do not add up to five");
    }

    std::string m_failure;
    u32 m_nHands = 0;
};

struct Pairing {
    PlayerKind team0;
    PlayerKind team1;
};

class WholeGames : public ::testing::TestWithParam<Pairing> {};

// Every decision of either player is legal (the game runner refuses any other), and games end.
TEST_P(WholeGames, EndAtOneHundredTwentyWithEveryInvariant) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        std::unique_ptr<CSeatPlayer> players[4];
        for (u32 seat = 1; seat <= 4; ++seat) {
            const PlayerKind kind = PartnersPlan().SideOf(seat) == 0 ? GetParam().team0 : GetParam().team1;
            // The seed differs for each seat and game: 11 to 14 in the first game, 21 to 24 in the
            // second.
            players[seat - 1] = MakePlayer(kind, seed * 10 + seat, QuickMatchSettings());
        }
        CSeatPlayer* const seats[4] = {players[0].get(), players[1].get(), players[2].get(), players[3].get()};
        InvariantWatcher watcher;
        GameOutcome outcome;
        // The 200 limits the number of hands, so a game in which nobody gets to 120 ends as well.
        ASSERT_NO_THROW(outcome = PlayWholeGame(seats, seed, 200, &watcher));
        EXPECT_EQ(watcher.Failure(), "") << "seed " << seed;
        EXPECT_GE(outcome.winningTeam, 0);
        EXPECT_TRUE(outcome.score[0] >= 120 || outcome.score[1] >= 120);
        // Compares two separate counts, which shows that each hand played was also scored in front
        // of the watcher.
        EXPECT_EQ(watcher.Hands(), outcome.hands);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairings, WholeGames,
    ::testing::Values(Pairing{PlayerKind::Normal, PlayerKind::Easy}, Pairing{PlayerKind::Easy, PlayerKind::Normal},
                      Pairing{PlayerKind::Easy, PlayerKind::Easy}, Pairing{PlayerKind::Hard, PlayerKind::Normal},
                      Pairing{PlayerKind::Easy, PlayerKind::Hard}),
    [](const ::testing::TestParamInfo<Pairing>& info) {
        // GoogleTest needs a unique name for each pairing, so the order of the teams is part of
        // it.
        return std::string(LevelName(info.param.team0)) + "_against_" + LevelName(info.param.team1);
    });

// Players asked to stop before the first deal, the normal level with far more deals per decision
// than a game could wait for: every answer comes at once and is still legal, and the game ends.
TEST(WholeGamesStopped, PlayersToldToStopStillPlayLegalGamesToTheEnd) {
    MatchSettings slow;
    slow.normal.playDeals = slow.normal.keepDeals = slow.normal.trumpDeals = 100'000;
    for (const PlayerKind kind : {PlayerKind::Normal, PlayerKind::Hard}) {
        SCOPED_TRACE(LevelName(kind));
        std::unique_ptr<CSeatPlayer> players[4];
        for (u32 seat = 1; seat <= 4; ++seat) {
            players[seat - 1] = MakePlayer(kind, seat, slow);
            // The stop is requested once, before the first decision, and has to hold for the whole
            // game.
            players[seat - 1]->RequestStop();
        }
        CSeatPlayer* const seats[4] = {players[0].get(), players[1].get(), players[2].get(), players[3].get()};
        InvariantWatcher watcher;
        GameOutcome outcome;
        ASSERT_NO_THROW(outcome = PlayWholeGame(seats, 4, 200, &watcher));
        EXPECT_EQ(watcher.Failure(), "");
        EXPECT_GE(outcome.winningTeam, 0);
        EXPECT_EQ(watcher.Hands(), outcome.hands);
    }
}

TEST(Match, IsTheSameForTheSameSeedWhateverTheNumberOfThreads) {
    MatchSettings settings = QuickMatchSettings();
    settings.games = 2;
    settings.seed = 9;
    settings.sideA = PlayerKind::Hard;
    settings.jobs = 1;
    const MatchResult one = PlayMatch(settings, {});
    // Only the number of jobs changes between the two runs, so a difference could come only from
    // how the games were shared out.
    settings.jobs = 2;
    u32 reported = 0;
    const MatchResult two = PlayMatch(settings, [&](u32 done) { reported = done; });
    EXPECT_EQ(one.winsA, two.winsA);
    EXPECT_EQ(one.hands, two.hands);
    EXPECT_EQ(one.pointsA, two.pointsA);
    EXPECT_EQ(reported, 2u);
}

TEST(Match, TheDuplicateGamesOfADealSwapTheSides) {
    MatchSettings settings;
    settings.sideA = PlayerKind::Easy;
    settings.sideB = PlayerKind::Easy;
    // Baseline against itself on the same deal seed: the two games are one game seen from
    // both sides, so side A wins exactly one of them.
    const GameOutcome even = PlayMatchGame(settings, 0);
    const GameOutcome odd = PlayMatchGame(settings, 1);
    EXPECT_EQ(even.hands, odd.hands);
    // winningTeam is a team and not a side. As the sides swap teams between the two games, the
    // same winning team means one win for each side.
    EXPECT_EQ(even.winningTeam, odd.winningTeam);
    const MatchResult result = PlayMatch(
        [&] {
            // Two games are the indexes 0 and 1 again, now counted by side.
            settings.games = 2;
            return settings;
        }(),
        {});
    EXPECT_EQ(result.winsA, 1u);
}

TEST(Match, WilsonIntervalOfKnownProportions) {
    double low = 0;
    double high = 0;
    WilsonInterval(65, 100, &low, &high);
    // The interval is not centred on 0.65: it reaches 0.0975 down and 0.0864 up, because Wilson's
    // formula pulls the middle towards one half.
    EXPECT_NEAR(low, 0.5525, 1e-3);
    EXPECT_NEAR(high, 0.7364, 1e-3);
    // With no games there is no proportion to compute, and the answer has to be the full range
    // from 0 to 1.
    WilsonInterval(0, 0, &low, &high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 1.0);
}
}  // namespace
