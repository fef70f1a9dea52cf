/*
 * Plays thousands of complete games from fixed seeds and checks the state of the game after each
 * step. The simulation calls an observer, which tests the placing of cards and the suit counts
 * every time and other rules only after the action they belong to. Scores, sets and thirties are
 * noted when a hand starts and compared once its fifth trick has ended, so a start has to come
 * before each scored hand. The observer stores a failure as text, and the test reads it when the
 * game is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "simulation/game_simulation.h"

namespace {

// 3000 seeded games in blocks, so that a test runner can spread them over its workers.
constexpr u32 kGamesPerBlock = 500;
// Seeds run from 1 to kBlocks * kGamesPerBlock, so a change to either number changes which games
// are played.
constexpr u32 kBlocks = 6;
constexpr u32 kMaxHands = 400;  // a game that runs this long has stopped making progress

// Checks the model's invariants after every call the simulation makes; keeps the first failure.
class InvariantChecker : public SimulationObserver {
public:
    void AfterStep(GameSimulation& simulation, const Action& action) override
    {
        // Once an invariant is broken, later steps would only report its consequences.
        if (!m_failure.empty())
            return;
        const CPartnersGame& game = simulation.Game();
        const u32 seat = simulation.Engine().Turn();
        CheckCardsInOnePlace(simulation);
        CheckSuitCounts(game);
        if (action.kind == ActionKind::StartHand)
            StartHand(game);
        if (action.kind == ActionKind::OfferKeeps)
            CheckSuggestedKeeps(game, seat);
        if (action.kind == ActionKind::OfferPlay)
            CheckPlayable(simulation, seat);
        // The fifth trick completes the hand, and by the time this step is seen its points are
        // already booked.
        if (action.kind == ActionKind::EndTrick && game.m_nTricksPlayed == 5)
            CheckScoredHand(game);
        if (action.kind == ActionKind::EndTrick && game.m_nTricksPlayed < 5 && game.m_bGameOver)
            Fail("game over before the hand was scored");
    }

    const std::string& Failure() const { return m_failure; }
    u32 HandsScored() const { return m_nHandsScored; }

private:
    void Fail(const std::string& what)
    {
        // Several checks can fail within one step, so the first message is protected here as well.
        if (m_failure.empty())
            m_failure = what;
    }

    // Finds duplicates and impossible card numbers across hands, kitty and trick. A card that is
    // nowhere is no failure, since played and discarded cards leave these places.
    void CheckCardsInOnePlace(GameSimulation& simulation)
    {
        const CPartnersGame& game = simulation.Game();
        bool seen[52] = {};
        // Empty places are passed over first, as they would otherwise be reported. The range test
        // must come before seen[card], which has only 52 entries.
        auto place = [&](u32 card, const char* where) {
            if (card == NO_CARD)
                return;
            if (card >= 52)
                Fail(std::string("not a card in ") + where);
            else if (seen[card])
                Fail("card " + std::to_string(card) + " in two places (" + where + ")");
            else
                seen[card] = true;
        };
        for (u32 s = 0; s < 6; ++s) {
            for (u32 card : game.m_nHand[s])
                place(card, "hand");
        }
        // Only the kitty cards that the engine counts as shown are looked at; further entries are
        // not held against the hands.
        for (u32 k = 0; k < simulation.Engine().KittyCardsShown(); ++k)
            place(game.m_nKitty[k], "kitty");
        // Trick cards are stored by seat, not in order of play. Walking from the leader for
        // m_nCardsInTrick steps visits just the seats that have played, leaving out the entries of
        // the others.
        u32 seat = game.m_nLeader;
        for (u32 n = 0; n < game.m_nCardsInTrick; ++n, seat = simulation.Engine().NextSeat(seat))
            place(game.m_nTrickCard[seat - 1], "trick");
    }

    // Recounts each hand from its cards. The ace of hearts never counts as a heart on its own
    // account: it counts as a trump once a suit is named, and before that it is only marked as
    // pending. With Ah, 7h and 2c and spades as trumps, clubs, hearts and spades have 1 each;
    // before the naming spades have 0 and the mark is set.
    void CheckSuitCounts(const CPartnersGame& game)
    {
        const bool named = game.m_nTrumpSuit < 4;
        for (u32 s = 0; s < 6; ++s) {
            u32 expected[4] = {0, 0, 0, 0};
            bool holdsAce = false;
            for (u32 card : game.m_nHand[s]) {
                if (card == ACE_OF_HEARTS)
                    holdsAce = true;
                else if (card < 52)
                    ++expected[SuitOf(card)];
            }
            if (holdsAce && named)
                ++expected[game.m_nTrumpSuit];
            if (!std::equal(expected, expected + 4, game.m_nSuitCount[s]))
                Fail("suit counts of seat " + std::to_string(s + 1) + " differ from its hand");
            if (game.m_bAceOfHeartsPending[s] != (holdsAce && !named))
                Fail("pending ace of hearts mark of seat " + std::to_string(s + 1));
        }
    }

    void StartHand(const CPartnersGame& game)
    {
        if (game.m_bGameOver)
            Fail("a hand started after the game was over");
        // Noted after the start of the hand, when nothing of it has been scored yet.
        m_scoreBefore[0] = game.m_nScore[0];
        m_scoreBefore[1] = game.m_nScore[1];
        m_setsBefore[0] = game.m_nSets[0];
        m_setsBefore[1] = game.m_nSets[1];
        m_thirtiesBefore[0] = game.m_nThirties[0];
        m_thirtiesBefore[1] = game.m_nThirties[1];
    }

    void CheckSuggestedKeeps(const CPartnersGame& game, u32 seat)
    {
        u32 kept = 0;
        for (bool keep : game.m_bKeep[seat - 1])
            kept += keep ? 1 : 0;
        // The winning bidder chooses from the kitty too, so its marks count towards the same limit
        // of five.
        if (seat == game.m_nWinningBidder) {
            for (bool keep : game.m_bKittyKeep)
                kept += keep ? 1 : 0;
        }
        if (kept == 0 || kept > 5)
            Fail("suggested keeps " + std::to_string(kept) + " cards");
    }

    void CheckPlayable(GameSimulation& simulation, u32 seat)
    {
        // A bit mask in which bit 0 is slot 1; 6, for example, means slots 2 and 3.
        const u32 playable = simulation.PlayableSlots();
        if (playable == 0) {
            Fail("seat " + std::to_string(seat) + " has no legal card to play");
            return;
        }
        // A modifiable copy, so the calls below are made on it and not on the game being played.
        CPartnersGame game = simulation.Game();
        // The leader has no card to beat and no suit to follow, so the checks below do not apply.
        if (game.m_nCardsInTrick == 0)
            return;
        // Every card that beats the trick so far is one the seat may play.
        const u32 winning = game.GetWinningCard(seat);
        // Holds because only a trump or a higher card of the led suit can win. The reverse is not
        // demanded: many legal cards lose.
        for (u32 slot = 1; slot <= 5; ++slot) {
            const u32 card = game.m_nHand[seat - 1][slot - 1];
            if (card != NO_CARD && CGame::Beats(card, winning, game.m_nTrumpSuit) &&
                !game.IsLegalPlay(seat, slot))
                Fail("a card that beats the trick is not legal");
        }
        // The pre-selected card is playable, except a non-heart when the ace of hearts forces
        // hearts.
        const u32 suggested = simulation.Engine().SuggestedPlaySlot();
        // Applies only if hearts are not trumps, since otherwise the ace is an ordinary trump
        // lead, and only if the seat has no trump at all.
        const bool heartsForced = game.m_nLedCard == ACE_OF_HEARTS && game.m_nTrumpSuit != 2 &&
                                  game.m_nSuitCount[seat - 1][game.m_nTrumpSuit] == 0;
        // A suggestion of 0 means no slot. It is ruled out first because the shift by suggested -
        // 1 would then be out of range.
        if (suggested != 0 && !((playable >> (suggested - 1)) & 1u) && !heartsForced)
            Fail("the pre-selected card is not playable");
    }

    void CheckScoredHand(const CPartnersGame& game)
    {
        ++m_nHandsScored;
        if (game.m_nTricksWon[0] + game.m_nTricksWon[1] != 5)
            Fail("the tricks of the hand do not add up to five");
        const u32 bidderTeam = game.GetTeam(game.m_nWinningBidder);
        const i32 points[2] = {game.m_nHandPoints[0], game.m_nHandPoints[1]};
        // Gains go in fives up to 30, and a loss can only be one of the bids 15, 20, 25 or 30, so
        // -5 and -10 are missing on purpose.
        static const std::set<i32> possible = {-30, -25, -20, -15, 0, 5, 10, 15, 20, 25, 30};
        for (u32 team = 0; team < 2; ++team) {
            if (possible.count(points[team]) == 0)
                Fail("hand points " + std::to_string(points[team]));
            // Only the bidding side can lose, and then exactly its bid, whatever it took in
            // tricks.
            if (points[team] < 0 && (team != bidderTeam || points[team] != -game.m_nWinningBid))
                Fail("a side lost points it did not bid");
            // The other half of that rule: a bidding side that does not lose must have made at
            // least its bid.
            if (team == bidderTeam && points[team] >= 0 && points[team] < game.m_nWinningBid)
                Fail("a contract short of its bid counted");
            if (game.m_nScore[team] != m_scoreBefore[team] + points[team])
                Fail("the score did not move by the hand's points");
            // How many sets a set side books is pinned by the scoring tables; here only that it
            // books some.
            if ((game.m_nSets[team] > m_setsBefore[team]) != (points[team] < 0))
                Fail("sets booked for a side that was not set, or not for one that was");
            if (game.m_nSets[team] < m_setsBefore[team])
                Fail("sets went down");
            // Exactly one thirty for 30 points, whichever side bid, and none otherwise.
            if (game.m_nThirties[team] != m_thirtiesBefore[team] + (points[team] == 30 ? 1u : 0u))
                Fail("thirties booked wrongly");
        }
        // Unless the bidder was set, the hand shares out 25 points, or 30 with a trump-won trick.
        if (points[0] >= 0 && points[1] >= 0 &&
            points[0] + points[1] != (game.m_nBestCard == NO_CARD ? 25 : 30))
            Fail("the hand's points do not add up");
        // Who wins when both sides reach 120 is pinned by the scoring tables; here the game ends
        // exactly when a side has reached 120, and a side that has reached it wins.
        const bool reached[2] = {game.m_nScore[0] >= 120, game.m_nScore[1] >= 120};
        if (game.m_bGameOver != (reached[0] || reached[1]))
            Fail("the game did not end when a side reached 120, or ended before");
        // The two range tests come first so that reached is not indexed with -1 or another number
        // that is no team.
        if (game.m_bGameOver &&
            !(game.m_nWinningTeam >= 0 && game.m_nWinningTeam < 2 && reached[game.m_nWinningTeam]))
            Fail("the winner has not reached 120");
        if (!game.m_bGameOver && game.m_nWinningTeam != -1)
            Fail("a winner named while the game goes on");
    }

    std::string m_failure;
    u32 m_nHandsScored = 0;
    // Written by StartHand and read by CheckScoredHand; the zeros count only until the first hand
    // starts.
    i32 m_scoreBefore[2] = {0, 0};
    u32 m_setsBefore[2] = {0, 0};
    u32 m_thirtiesBefore[2] = {0, 0};
};

class Simulation : public testing::TestWithParam<u32> {};

TEST_P(Simulation, SeededGamesKeepEveryInvariant)
{
    // Block 0 has seeds 1 to 500 and block 5 has 2501 to 3000, so no seed is played twice.
    const u32 firstSeed = 1 + GetParam() * kGamesPerBlock;
    for (u32 seed = firstSeed; seed < firstSeed + kGamesPerBlock; ++seed) {
        // Declared before the simulation, which holds a pointer to it and is therefore destroyed
        // first.
        InvariantChecker checker;
        // The second argument alternates with the seed, so each block plays half its games with
        // either value.
        GameSimulation simulation(seed, seed % 2 == 0, &checker);
        const u32 hands = simulation.PlayGame(kMaxHands);
        const CPartnersGame& game = simulation.Game();
        // Checked first because a broken invariant explains more than a game that did not finish.
        // An ASSERT leaves the test, so a block stops at its first bad seed.
        ASSERT_EQ(checker.Failure(), "") << "seed " << seed << ", hand " << hands;
        ASSERT_TRUE(game.m_bGameOver) << "seed " << seed << " did not finish";
        // The observer, the game and PlayGame each keep their own count of hands; a hand scored
        // twice or left unscored makes them differ.
        ASSERT_EQ(checker.HandsScored(), hands) << "seed " << seed;
        ASSERT_EQ(game.m_nHandsPlayed, hands) << "seed " << seed;
    }
}

// The upper end of Range is left out, so the parameters are 0 to 5.
INSTANTIATE_TEST_SUITE_P(SeedBlocks, Simulation, testing::Range(0u, kBlocks));

}  // namespace
