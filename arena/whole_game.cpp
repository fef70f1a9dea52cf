/*
 * Drives one game on the engine from the first deal to its result. PlayWholeGame asks the engine
 * what it waits for, supplies the game's own steps itself and sends a seat's decisions through
 * Decide, which hands the player a view made for that seat. The action goes back to the engine,
 * whose events then feed the watcher and the hand tally. The engine judges legality, and a refused
 * action ends the game with an exception.
 */
#include "arena/whole_game.h"

#include <stdexcept>
#include <string>

namespace {
[[noreturn]] void Refuse(const char* decision, u32 seat) {
    throw std::logic_error(std::string("illegal ") + decision + " by seat " + std::to_string(seat));
}

const char* DecisionName(ActionKind kind) {
    switch (kind) {
    case ActionKind::Bid: return "bid";
    case ActionKind::NameTrumps: return "trump suit";
    case ActionKind::Keeps: return "kitty keep";
    default: return "card";
    }
}

// Asks the seat's player for the decision the engine waits for.
Action Decide(CSeatPlayer& player, const CGameEngine& engine, const NextAction& next) {
    const SeatView view = ObserveSeat(engine, next.seat);
    switch (next.kind) {
    case ActionKind::Bid: return BidAction(next.seat, player.ChooseBid(view));
    case ActionKind::NameTrumps: return TrumpsAction(next.seat, player.ChooseTrumps(view));
    case ActionKind::Keeps: {
        const KeepChoice choice = player.ChooseKeeps(view);
        return KeepsAction(next.seat, choice.keep, choice.kittyKeep);
    }
    // Everything else is taken as a card play, so the game's own steps must be filtered out before
    // this call.
    default: return PlayAction(next.seat, player.ChoosePlay(view));
    }
}

// What the watcher hears of an applied action.
void Tell(GameWatcher& watcher, const CGameEngine& engine, const Event& event) {
    // The events of one action are told after the engine has applied all of it, so the watcher
    // sees the same resulting state for each. Seat 0 stands for an event of no single seat.
    auto notify = [&](GameEvent what, u32 seat) { watcher.OnEvent(engine.Game(), engine.Record(), what, seat); };
    switch (event.kind) {
    case EventKind::DealtOut: notify(GameEvent::HandDealt, 0); break;
    case EventKind::BiddingOver: notify(GameEvent::BiddingDone, 0); break;
    case EventKind::TrumpsNamed: notify(GameEvent::TrumpsNamed, event.seat); break;
    case EventKind::SeatDiscarded: notify(GameEvent::SeatDiscarded, event.seat); break;
    case EventKind::PlayStarted: notify(GameEvent::HandDrawn, 0); break;
    case EventKind::CardPlayed: notify(GameEvent::CardPlayed, event.seat); break;
    case EventKind::TrickWon: notify(GameEvent::TrickEnded, event.seat); break;
    case EventKind::HandScored: notify(GameEvent::HandScored, 0); break;
    default: break;
    }
}

// Must run before the next action is applied, while the game still holds the scored hand's bidder
// and points.
void CountHand(const CGameEngine& engine, GameOutcome& outcome) {
    const CPartnersGame& game = engine.Game();
    const u32 bidderTeam = game.GetTeam(game.m_nWinningBidder);
    ++outcome.contracts[bidderTeam];
    // A bid counts as made when the bidding side's hand points are not negative; zero is enough.
    if (game.m_nHandPoints[bidderTeam] >= 0) ++outcome.contractsMade[bidderTeam];
    for (u32 team = 0; team < game.m_plan.sides; ++team) outcome.handPoints[team] += game.m_nHandPoints[team];
    ++outcome.hands;
}
}  // namespace

GameOutcome PlayWholeGame(CSeatPlayer* const seats[], std::uint64_t dealSeed, u32 maxHands, GameWatcher* watcher,
                          const SeatPlan& plan) {
    GameSettings settings;
    settings.players = plan.seats;
    // Seats per side: four seats on two sides give 2.
    settings.gameType = plan.seats / plan.sides;
    settings.plan = plan;
    settings.deck.seed = dealSeed;
    CGameEngine engine(settings);
    GameOutcome outcome;
    while (engine.Phase() != EnginePhase::GameOver) {
        const NextAction next = engine.Next();
        // Checked only when a new hand would start, so a hand under way is played out. With a
        // limit of 12 the loop stops before the thirteenth.
        if (next.kind == ActionKind::StartHand && outcome.hands >= maxHands) break;
        // Seats count from 1, the array from 0.
        const Action action = IsGameStep(next.kind) ? GameStep(next.kind) : Decide(*seats[next.seat - 1], engine, next);
        const ApplyResult result = engine.Apply(action);
        if (!result.Applied()) Refuse(DecisionName(next.kind), next.seat);
        for (const Event& event : result.events) {
            // The table would refuse a kitty card with no room for it; a computer never keeps one.
            if (event.kind == EventKind::KittyCardNoRoom) Refuse("kitty keep", event.seat);
            if (watcher != nullptr) Tell(*watcher, engine, event);
            if (event.kind == EventKind::HandScored) CountHand(engine, outcome);
        }
    }
    const CPartnersGame& game = engine.Game();
    outcome.winningTeam = game.m_nWinningTeam;
    for (u32 side = 0; side < game.m_plan.sides; ++side) outcome.score[side] = game.m_nScore[side];
    return outcome;
}
