/*
 * Marks in m_bLegal the slots a seat may play against m_nLedCard. With nothing led, each slot is
 * marked. A led trump calls for trumps unless all those held may be withheld, and a led off-suit
 * card allows its own suit or a trump. The branches rely on SuitCountOf, so the counts must agree
 * with the hand.
 */
#include "model/game.h"

#include "model/seat_bounds.h"
#include "model/trace.h"

namespace {
// A renegable card may be withheld: a top-three trump ranked above the led trump.
bool IsRenegable(u32 card, u32 led, u32 trumpSuit)
{
    // A lower position is a higher card. If the jack of spades is led as a trump, at position 1,
    // the five at 0 may be withheld but the ace of hearts at 2 may not.
    return IsTrump(card, trumpSuit) && IsSpecialCard(card) &&
           GetCardOrder(card, true) < GetCardOrder(led, true);
}
}  // namespace

void CGame::ComputeLegalPlays(u32 seat)
{
    if (!IsSeat(seat))
        return;
    const u32* hand = m_nHand[seat - 1];
    bool* legal = m_bLegal[seat - 1];
    const u32 led = m_nLedCard;
    const u32 trumpSuit = m_nTrumpSuit;
    const u32 trumps = SuitCountOf(*this, seat, trumpSuit);

    auto allowOnly = [&](auto allowed) {
        for (u32 i = 0; i < kHandSlots; ++i)
            legal[i] = IsCard(hand[i]) && allowed(hand[i]);
    };
    auto anyCard = [](u32) { return true; };
    auto isTrump = [&](u32 card) { return IsTrump(card, trumpSuit); };
    auto isHeart = [&](u32 card) { return SuitOf(card) == kHearts && !IsTrump(card, trumpSuit); };

    if (led == NO_CARD) {
        for (u32 i = 0; i < kHandSlots; ++i)
            legal[i] = true;
        return;
    }

    if (IsTrump(led, trumpSuit)) {
        const u32 hearts = SuitCountOf(*this, seat, kHearts);
        // When another suit is trumps, the ace of hearts still draws hearts from a seat that is
        // free to withhold its trumps or has none.
        const bool mustPlayHeart = led == ACE_OF_HEARTS && trumpSuit != kHearts && hearts > 0;
        if (trumps == 0) {
            Trace(TRACE_FORMAT("Trump led, player {} has no trumps\n"), seat);
            if (mustPlayHeart) {
                Trace(TRACE_FORMAT("Ace of heart led, player {} must play one of {} hearts\n"),
                      seat, hearts);
                allowOnly(isHeart);
            } else {
                allowOnly(anyCard);
            }
            return;
        }
        Trace(TRACE_FORMAT("Trump led, player {} has {} trumps\n"), seat, trumps);
        allowOnly(isTrump);
        u32 renegables = 0;
        for (u32 i = 0; i < kHandSlots; ++i) {
            if (IsCard(hand[i]) && IsRenegable(hand[i], led, trumpSuit)) {
                Trace(TRACE_FORMAT("Card {} is renegable\n"), hand[i]);
                ++renegables;
            }
        }
        Trace(TRACE_FORMAT("Player {} has {} renegables and {} trumps\n"), seat, renegables,
              trumps);
        // One trump that cannot be withheld keeps the trumps-only marks. If the six of spades is
        // led as a trump, a lone jack gives 1 of 1 and frees the hand, while jack and seven give 1
        // of 2.
        if (renegables != trumps)
            return;
        if (mustPlayHeart)
            allowOnly([&](u32 card) { return isTrump(card) || isHeart(card); });
        else
            allowOnly(anyCard);
        return;
    }

    const u32 ledSuit = SuitOf(led);
    // The ace of hearts is counted with the trumps, so when hearts are led off-suit a seat whose
    // only heart is the ace has no followers and may play anything.
    const u32 followers = SuitCountOf(*this, seat, ledSuit);
    if (followers == 0) {
        Trace(TRACE_FORMAT("Offsuit led, player {} has no {}, can play anything\n"), seat,
              SuitName(ledSuit));
        allowOnly(anyCard);
        return;
    }
    Trace(TRACE_FORMAT("Offsuit led, player {} must play one of {} {} or one of {} trumps\n"), seat,
          followers, SuitName(ledSuit), trumps);
    allowOnly([&](u32 card) { return SuitOf(card) == ledSuit || isTrump(card); });
}
