#include "simulation/game_simulation.h"

#include "engine/bid_rule.h"

namespace {
constexpr i32 kBids[] = {15, 20, 25, 30};

GameSettings SimulationSettings(std::uint32_t seed, bool doubleShoots, const SeatPlan& plan) {
    GameSettings settings;
    settings.players = plan.seats;
    settings.gameType = plan.seats / plan.sides;
    settings.plan = plan;
    settings.doubleShoots = doubleShoots;
    // One generator for the whole game: cheaper than a fresh shuffle for every hand.
    settings.deck.order = DeckSource::Order::DrawnAtRandom;
    settings.deck.seed = seed;
    return settings;
}
}  // namespace

GameSimulation::GameSimulation(std::uint32_t seed, bool doubleShoots, SimulationObserver* observer,
                               const SeatPlan& plan)
    : m_engine(SimulationSettings(seed, doubleShoots, plan)), m_pObserver(observer), m_random(seed) {}

u32 GameSimulation::PlayGame(u32 maxHands) {
    while (m_engine.Scores().size() < maxHands) {
        if (!Step()) break;
    }
    return static_cast<u32>(m_engine.Scores().size());
}

bool GameSimulation::Step() {
    if (m_engine.Phase() == EnginePhase::GameOver) return false;
    const Action action = Choose(m_engine.Next());
    if (!m_engine.Apply(action).Applied()) return false;
    if (m_pObserver != nullptr) m_pObserver->AfterStep(*this, action);
    return true;
}

u32 GameSimulation::Random(u32 bound) { return static_cast<u32>(m_random() % bound); }

u32 GameSimulation::PlayableSlots() const {
    u32 slots = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if (m_engine.IsPlayable(m_engine.Turn(), slot)) slots |= 1u << (slot - 1);
    }
    return slots;
}

Action GameSimulation::Choose(const NextAction& next) {
    switch (next.kind) {
    case ActionKind::Bid: {
        i32 allowed[4];
        u32 count = 0;
        for (i32 bid : kBids) {
            if (IsAllowedBid(m_engine.HighBid(), next.seat == m_engine.Dealer(), bid)) allowed[count++] = bid;
        }
        // Mostly passes and cheap bids, so that contracts are made often enough to end games.
        if (count == 0 || Random(3) != 0) return BidAction(next.seat, 0);
        return BidAction(next.seat, Random(4) != 0 ? allowed[0] : allowed[Random(count)]);
    }
    case ActionKind::NameTrumps: return TrumpsAction(next.seat, ChooseTrumps(next.seat));
    case ActionKind::Keeps: return ChooseKeeps(next.seat);
    case ActionKind::PlayCard: return PlayAction(next.seat, ChooseCardToPlay(next.seat));
    default: return GameStep(next.kind);
    }
}

// The bidder's longest suit, the first such suit on a tie; sometimes any suit at all.
u32 GameSimulation::ChooseTrumps(u32 seat) {
    if (Random(4) == 0) return Random(4);
    u32 length[4] = {0, 0, 0, 0};
    for (u32 card : Game().m_nHand[seat - 1]) {
        if (IsCard(card)) ++length[SuitOf(card)];
    }
    u32 best = 0;
    for (u32 suit = 1; suit < 4; ++suit) {
        if (length[suit] > length[best]) best = suit;
    }
    return best;
}

// Mostly the suggestion, sometimes a choice of the player's own, as at the real table.
Action GameSimulation::ChooseKeeps(u32 seat) {
    const bool ownChoice = Random(4) == 0;
    bool keep[kHandSlots];
    bool kittyKeep[kKittySlots] = {false, false, false};
    for (u32 slot = 1; slot <= kHandSlots; ++slot)
        keep[slot - 1] = ownChoice ? Random(2) == 1 : m_engine.IsSuggestedKeep(seat, slot);
    if (seat == m_engine.HighBidder()) {
        for (u32 slot = 1; slot <= kKittySlots; ++slot)
            kittyKeep[slot - 1] = ownChoice ? Random(2) == 1 : m_engine.IsSuggestedKeep(0, slot);
    }
    // With many seats the stock runs short: keep more until the draw fits what is left.
    return m_engine.WithinDraw(KeepsAction(seat, keep, kittyKeep));
}

u32 GameSimulation::ChooseCardToPlay(u32 seat) {
    // The engine is asked once per slot; the suggestion is then looked up in the answers.
    const u32 playableSlots = PlayableSlots();
    u32 playable[kHandSlots];
    u32 count = 0;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        if ((playableSlots >> (slot - 1) & 1u) != 0) playable[count++] = slot;
    }
    if (count == 0) {  // the invariant test has already failed; play any card left so the game goes on
        for (u32 slot = 1; slot <= kHandSlots; ++slot) {
            if (!Game().m_bPlayed[seat - 1][slot - 1]) return slot;
        }
        return 1;
    }
    const u32 suggested = m_engine.SuggestedPlaySlot();
    if (IsHandSlot(suggested) && (playableSlots >> (suggested - 1) & 1u) != 0 && Random(2) == 0) return suggested;
    return playable[Random(count)];
}
