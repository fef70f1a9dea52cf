// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of Marl as one value: its settings, the model's game, the deck, the dealer, the
// phase, whose turn it is, the bids, the hand's public record, every hand's scores and the
// actions applied since the start. Apply checks an action against the rules and the phase;
// what is not legal now is refused and changes nothing. The hand's flow lives here and nowhere
// else: a table paces the steps and shows the events, the arena and the tests drive it bare.
#include <vector>

#include "engine/actions.h"
#include "engine/deck.h"
#include "engine/events.h"
#include "engine/game_settings.h"
#include "engine/seat_view.h"
#include "model/partners_game.h"

enum class EnginePhase {
    Dealing,
    Bidding,
    NamingTrumps,
    Discarding,
    Drawing,
    Playing,
    HandOver,    // the fifth trick is taken: the hand is to be scored
    HandScored,  // the next hand is to start
    GameOver,
};

// What the game waits for: its own next step, or the decision of `seat`.
struct NextAction {
    ActionKind kind;
    u32 seat;
};

// One row of the score list: each side's points in the hand and its score after it.
struct HandScore {
    i32 points[kMaxSides] = {};
    i32 score[kMaxSides] = {};
    u32 thirties[kMaxSides] = {};
    u32 sets[kMaxSides] = {};
};

class CGameEngine {
public:
    // The first hand starts at once, seat 1 dealing; its first card is the first action.
    explicit CGameEngine(const GameSettings& settings);

    ApplyResult Apply(const Action& action);
    NextAction Next() const;

    const GameSettings& Settings() const { return m_settings; }
    const CPartnersGame& Game() const { return m_game; }
    const HandRecord& Record() const { return m_record; }
    const Deck& Cards() const { return m_deck; }
    EnginePhase Phase() const { return m_phase; }
    u32 Dealer() const { return m_nDealer; }
    // The seat whose turn it is (the bidder, the trump namer, the discarder, the player), or
    // where the deal and the draw put their next card (seat 0 = kitty).
    u32 Turn() const { return m_nTurn; }
    u32 TurnSlot() const { return m_nTurnSlot; }
    i32 HighBid() const { return m_nHighBid; }
    u32 HighBidder() const { return m_nHighBidder; }  // 0 while nobody has bid
    u32 TrumpSuit() const { return m_game.m_nTrumpSuit; }
    u32 NextSeat(u32 seat) const { return m_settings.plan.NextSeat(seat); }
    // Kitty slots 1.. that hold this hand's cards on the table: none before the deal reaches
    // them, nor once the bidder has discarded.
    u32 KittyCardsShown() const { return m_nKittyCards; }
    const std::vector<HandScore>& Scores() const { return m_scores; }
    const std::vector<Action>& Actions() const { return m_actions; }

    // Whether the discard turn of Turn() has been offered (the suggestion is in the model's keep
    // flags) or its turn to play has been (its legal cards are worked out).
    bool TurnOffered() const { return m_bOffered; }
    // The seat may play the card in the slot now: its turn is offered and the card is legal.
    bool IsPlayable(u32 seat, u32 slot) const;
    // The slot when the offered turn may play it, else the first slot it may play: what a seat
    // whose choice the rules refuse is held to.
    u32 PlayableSlot(u32 slot) const;
    // The model's suggestion for the offered discard turn; seat 0 = the kitty.
    bool IsSuggestedKeep(u32 seat, u32 slot) const;
    // The slot (1..5) to pre-select for the offered turn to play: a follower's lowest suitable
    // card when it has a choice; 0 for none.
    u32 SuggestedPlaySlot() const { return m_nSuggestedSlot; }
    // While the seats discard: the cards the stock can still give back to the seats yet to
    // discard, the earlier seats' draws set aside. Keeps that ask for more are refused.
    u32 CardsLeftToDraw() const;
    // The cards a seat's keeps would have it draw: its discards less the kitty cards it takes.
    u32 DrawsAsked(const Action& keeps) const;
    // The keeps with more hand cards kept, from slot 1 on, until their draw fits the stock: what
    // a seat that does not look at the stock is held to.
    Action WithinDraw(const Action& keeps) const;

    bool operator==(const CGameEngine& other) const;
    bool operator!=(const CGameEngine& other) const { return !(*this == other); }

private:
    friend struct EngineTestAccess;  // the display tests' painted positions

    const char* Refusal(const Action& action) const;
    void StartHand(EventList& events);
    void DealCard(EventList& events);
    void DrawCard(EventList& events);
    void PlaceNextCard(EventList& events);
    void SortHand(u32 seat, bool trumpsKnown, EventList& events);
    void StartBidding(EventList& events);
    void BagDealer(EventList& events);
    void Bid(u32 seat, i32 bid, EventList& events);
    void FinishBidding(EventList& events);
    void NameTrumps(u32 seat, u32 suit, EventList& events);
    void OpenDiscardTurn(u32 seat);
    void OfferKeeps();
    void Keeps(const Action& action, EventList& events);
    u32 TakeKittyCards(u32 seat, const bool (&kittyKeep)[kKittySlots], EventList& events);
    void RecordDiscard(u32 seat, CardMask held, u32 draws);
    void StartDraw(EventList& events);
    void StartPlay(EventList& events);
    void OfferPlay();
    void PlayCard(u32 seat, u32 slot, EventList& events);
    void EndTrick(EventList& events);
    void ScoreHand(EventList& events);
    bool SlotEmpty(u32 seat, u32 slot) const;
    CardMask HeldCards(u32 seat) const;

    GameSettings m_settings;
    CPartnersGame m_game;
    Deck m_deck;
    EnginePhase m_phase = EnginePhase::Dealing;
    u32 m_nDealer = 0;
    u32 m_nTurn = 0;
    u32 m_nTurnSlot = 0;
    i32 m_nHighBid = 0;
    u32 m_nHighBidder = 0;
    bool m_bOffered = false;
    u32 m_nSuggestedSlot = 0;
    u32 m_nKittyCards = 0;
    HandRecord m_record;
    std::vector<HandScore> m_scores;
    std::vector<Action> m_actions;
};

// The seat's view of the hand in progress.
SeatView ObserveSeat(const CGameEngine& engine, u32 seat);

// A new game with the settings, given the actions in order; it stops at the first one refused.
CGameEngine Replay(const GameSettings& settings, const std::vector<Action>& actions);
