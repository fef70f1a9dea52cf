/*
 * Turns card names into a stacked deck and drives an engine through it. StackedSettings fixes the
 * order of the deal, KeepCards and PlayNamed translate names into the slots the engine holds at
 * that moment, and ApplyOrFail and RunGameSteps carry the game from one decision to the next.
 * Since slots are looked up live, KeepCards is of use only once the hand has been dealt.
 */
#include "stacked_deal.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

GameSettings StackedSettings(const std::string (&hands)[4], const std::string& kitty, const std::string& draws,
                             bool doubleShoots) {
    GameSettings settings;
    settings.doubleShoots = doubleShoots;
    settings.deck.order = DeckSource::Order::DrawnAtRandom;
    settings.deck.seed = 1;
    const u32 order[4] = {4, 3, 2, 1};
    std::vector<u32>& stacked = settings.deck.stacked;
    for (u32 seat : order) {
        const std::vector<u32> cards = Cards(hands[seat - 1]);
        // Three cards each, the kitty, then the rest: with five-card hands seat 4 gets entries
        // 0..2 and 15..16, the kitty 12..14, and the draws begin at 23. A hand needs at least
        // three names, or this range runs past its end.
        stacked.insert(stacked.end(), cards.begin(), cards.begin() + 3);
    }
    const std::vector<u32> kittyCards = Cards(kitty);
    stacked.insert(stacked.end(), kittyCards.begin(), kittyCards.end());
    for (u32 seat : order) {
        const std::vector<u32> cards = Cards(hands[seat - 1]);
        stacked.insert(stacked.end(), cards.begin() + 3, cards.end());
    }
    const std::vector<u32> drawCards = Cards(draws);
    stacked.insert(stacked.end(), drawCards.begin(), drawCards.end());
    return settings;
}

ApplyResult ApplyOrFail(CGameEngine& engine, const Action& action) {
    ApplyResult result = engine.Apply(action);
    EXPECT_TRUE(result.Applied()) << result.refusal;
    return result;
}

void RunGameSteps(CGameEngine& engine) {
    while (engine.Phase() != EnginePhase::GameOver && IsGameStep(engine.Next().kind)) {
        // Going on after a refusal would offer the same step again without end.
        if (!engine.Apply(GameStep(engine.Next().kind)).Applied()) return;
    }
}

Action KeepCards(const CGameEngine& engine, u32 seat, const std::string& hand, const std::string& kitty) {
    bool keep[kHandSlots] = {};
    bool kittyKeep[kKittySlots] = {};
    for (u32 card : Cards(hand)) {
        // The flags are or-ed so that a later name does not clear an earlier match; a name not in
        // the hand sets nothing.
        for (u32 slot = 0; slot < kHandSlots; ++slot) keep[slot] |= engine.Game().m_nHand[seat - 1][slot] == card;
    }
    for (u32 card : Cards(kitty)) {
        for (u32 k = 0; k < kKittySlots; ++k) kittyKeep[k] |= engine.Game().m_nKitty[k] == card;
    }
    return KeepsAction(seat, keep, kittyKeep);
}

void PlayNamed(CGameEngine& engine, u32 seat, const std::string& card) {
    RunGameSteps(engine);
    // Slots count from 1; a card that is not in the hand leaves slot at kHandSlots + 1.
    u32 slot = 1;
    while (slot <= kHandSlots && engine.Game().m_nHand[seat - 1][slot - 1] != Card(card)) ++slot;
    ApplyOrFail(engine, PlayAction(seat, slot));
    RunGameSteps(engine);
}
