/*
 * Drives a game as a state machine that takes one action at a time. Next works out from the phase,
 * the turn and the offer flag the single action the game waits for, and Refusal measures a
 * proposed action against it before the rules are asked. Apply then runs the matching step, which
 * changes the state and fills the event list, and logs the action. That log and the settings are
 * enough for Replay to build the game again.
 */
#include "engine/game_engine.h"

#include "engine/bid_rule.h"

namespace {
// A whole game is about a thousand actions: the list grows a few times at most.
constexpr std::size_t kActionsReserved = 1024;
}  // namespace

CGameEngine::CGameEngine(const GameSettings& settings)
    : m_settings(settings), m_game(settings.doubleShoots, settings.plan), m_deck(settings.deck) {
    m_actions.reserve(kActionsReserved);
    // Nobody can receive events from a constructor, so these are dropped. This first StartHand is
    // not logged either: Replay constructs its engine the same way, and a logged one would be
    // refused while the phase is Dealing.
    EventList unseen;
    StartHand(unseen);
}

NextAction CGameEngine::Next() const {
    switch (m_phase) {
    case EnginePhase::Dealing: return {ActionKind::DealCard, 0};
    case EnginePhase::Bidding:
        // With no bid standing when the turn is the dealer's, the dealer gets no choice. Seat 0
        // marks this, like the other steps that are no seat's decision.
        if (m_nTurn == m_nDealer && m_nHighBidder == 0) return {ActionKind::BagDealer, 0};
        return {ActionKind::Bid, m_nTurn};
    case EnginePhase::NamingTrumps: return {ActionKind::NameTrumps, m_nHighBidder};
    case EnginePhase::Discarding:
        return m_bOffered ? NextAction{ActionKind::Keeps, m_nTurn} : NextAction{ActionKind::OfferKeeps, 0};
    case EnginePhase::Drawing: return {ActionKind::DrawCard, 0};
    case EnginePhase::Playing:
        // The full trick has to be tested before the offer: the last PlayCard clears m_bOffered
        // and leaves the turn where it was, so the game would otherwise offer a further play.
        if (m_game.m_nCardsInTrick == m_settings.plan.seats) return {ActionKind::EndTrick, 0};
        return m_bOffered ? NextAction{ActionKind::PlayCard, m_nTurn} : NextAction{ActionKind::OfferPlay, 0};
    case EnginePhase::HandOver: return {ActionKind::ScoreHand, 0};
    case EnginePhase::HandScored: return {ActionKind::StartHand, 0};
    case EnginePhase::GameOver: break;
    }
    // Reached only in GameOver, where the value is a filler: Refusal tests that phase before it
    // asks Next.
    return {ActionKind::StartHand, 0};
}

// Nothing here changes the game: a refused action leaves it exactly as it was.
const char* CGameEngine::Refusal(const Action& action) const {
    if (m_phase == EnginePhase::GameOver) return "the game is over";
    const NextAction next = Next();
    if (action.kind != next.kind) return "not what the game waits for now";
    if (action.seat != next.seat) return "not this seat's turn";
    switch (action.kind) {
    case ActionKind::Bid:
        // A bid of 0 is a pass and skips the bid rule.
        if (action.bid != 0 && !IsAllowedBid(m_nHighBid, action.seat == m_nDealer, action.bid))
            return "not a bid this seat may make";
        return nullptr;
    case ActionKind::NameTrumps: return IsSuit(action.suit) ? nullptr : "trumps must be a suit";
    case ActionKind::Keeps:
        // With 33 cards out and 15 promised to seats that have discarded, 52 - 33 - 15 = 4 are
        // left, so keeps that would draw 5 are refused.
        return DrawsAsked(action) <= CardsLeftToDraw() ? nullptr : "more cards than are left to draw";
    case ActionKind::PlayCard: return IsPlayable(action.seat, action.slot) ? nullptr : "not a card this seat may play";
    default: return nullptr;
    }
}

ApplyResult CGameEngine::Apply(const Action& action) {
    ApplyResult result;
    if (const char* refusal = Refusal(action)) {
        // Applied() tests for an empty text, so each refusal needs a non-empty one.
        result.refusal = refusal;
        return result;
    }
    EventList& events = result.events;
    switch (action.kind) {
    case ActionKind::DealCard: DealCard(events); break;
    case ActionKind::BagDealer: BagDealer(events); break;
    case ActionKind::OfferKeeps: OfferKeeps(); break;
    case ActionKind::DrawCard: DrawCard(events); break;
    case ActionKind::OfferPlay: OfferPlay(); break;
    case ActionKind::EndTrick: EndTrick(events); break;
    case ActionKind::ScoreHand: ScoreHand(events); break;
    case ActionKind::StartHand: StartHand(events); break;
    case ActionKind::Bid: Bid(action.seat, action.bid, events); break;
    case ActionKind::NameTrumps: NameTrumps(action.seat, action.suit, events); break;
    case ActionKind::Keeps: Keeps(action, events); break;
    case ActionKind::PlayCard: PlayCard(action.seat, action.slot, events); break;
    }
    // Logged only once accepted, so the list holds no refused action and can be replayed from
    // start to end.
    m_actions.push_back(action);
    return result;
}

// The range checks come first because seat and slot index the arrays below from 1. The legal flags
// are worked out by OfferPlay, so they say nothing about this turn until it is offered.
bool CGameEngine::IsPlayable(u32 seat, u32 slot) const {
    if (m_phase != EnginePhase::Playing || !m_bOffered || seat != m_nTurn || !m_settings.plan.HasSeat(seat) ||
        !IsHandSlot(slot))
        return false;
    return !m_game.m_bPlayed[seat - 1][slot - 1] && m_game.m_bLegal[seat - 1][slot - 1] &&
           IsCard(m_game.m_nHand[seat - 1][slot - 1]);
}

// When no slot is playable the given one comes back unchanged, so the result can still be refused.
u32 CGameEngine::PlayableSlot(u32 slot) const {
    if (IsPlayable(m_nTurn, slot)) return slot;
    for (u32 other = 1; other <= kHandSlots; ++other) {
        if (IsPlayable(m_nTurn, other)) return other;
    }
    return slot;
}

bool CGameEngine::IsSuggestedKeep(u32 seat, u32 slot) const {
    if (seat == 0) return IsKittySlot(slot) && m_game.m_bKittyKeep[slot - 1];
    return m_settings.plan.HasSeat(seat) && IsHandSlot(slot) && m_game.m_bKeep[seat - 1][slot - 1];
}

// Does no range check: the caller must pass a seat and a slot that exist, both counted from 1.
bool CGameEngine::SlotEmpty(u32 seat, u32 slot) const { return m_game.m_nHand[seat - 1][slot - 1] == NO_CARD; }

// Empty slots add nothing. Keeps takes this mask before the discard and RecordDiscard takes it
// again after, and the difference gives the discarded cards.
CardMask CGameEngine::HeldCards(u32 seat) const {
    CardMask cards = 0;
    for (u32 card : m_game.m_nHand[seat - 1]) {
        if (IsCard(card)) cards |= CardBit(card);
    }
    return cards;
}

SeatView ObserveSeat(const CGameEngine& engine, u32 seat) { return ObserveSeat(engine.Game(), engine.Record(), seat); }

CGameEngine Replay(const GameSettings& settings, const std::vector<Action>& actions) {
    CGameEngine engine(settings);
    for (const Action& action : actions) {
        // A refused action is not logged, so a caller can tell an early stop by Actions() being
        // shorter than the list it gave.
        if (!engine.Apply(action).Applied()) break;
    }
    return engine;
}
