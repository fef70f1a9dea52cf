/*
 * Chooses bids, trumps, keeps and plays by fixed rules from what one seat sees. Bids and trumps
 * rest on SuitRating, which weighs the top trumps a hand would hold in each suit. Keeps and plays
 * first ask a ScratchGame built from the view, and ChoosePlay falls back on its own ranking when
 * the suggested slot is missing or not legal.
 */
#include "players/baseline_player.h"

#include "players/scratch_game.h"

namespace {
constexpr u32 kTopTrumpPositions = 6;  // the five, the jack, the ace of hearts, ace, king, queen

// Three top trumps give 20; fewer than two give 0, and more than five count as five.
i32 BidForTopTrumps(u32 topTrumps) {
    constexpr i32 kBidByCount[6] = {0, 0, 15, 20, 25, 30};
    return kBidByCount[topTrumps < 6 ? topTrumps : 5];
}

// Highest first when `highest`, else lowest first, among the slots in `slots`.
u32 RankedSlot(const SeatView& view, u32 slots, bool highest) {
    const TrumpRules& rules = RulesFor(view.trumpSuit);
    // Slots run from 1 to 5, with slot n at bit n - 1, so 0 means that none was chosen. On equal
    // strength the earlier slot stays.
    u32 chosen = 0;
    u32 chosenStrength = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (((slots >> (slot - 1)) & 1u) == 0) continue;
        const u32 strength = PlayStrength(rules, view.hand[slot - 1]);
        if (chosen == 0 || (highest ? strength > chosenStrength : strength < chosenStrength)) {
            chosen = slot;
            chosenStrength = strength;
        }
    }
    return chosen;
}
}  // namespace

u32 TopTrumpCount(CardMask hand, u32 trumpSuit) {
    const TrumpRules& rules = RulesFor(trumpSuit);
    u32 count = 0;
    // Each step clears the lowest set bit, so the loop runs once per trump held.
    for (CardMask trumps = hand & rules.trumps; trumps != 0; trumps &= trumps - 1)
        count += rules.trumpPosition[FirstCard(trumps)] < kTopTrumpPositions ? 1 : 0;
    return count;
}

u32 SuitRating(CardMask hand, u32 trumpSuit) {
    const CardMask trumps = hand & RulesFor(trumpSuit).trumps;
    // With fewer than eight trumps in hand, one more top trump outweighs any number of lower ones:
    // two tops in three trumps rate 19, one top in five trumps 13.
    return 8 * TopTrumpCount(hand, trumpSuit) + static_cast<u32>(CountCards(trumps));
}

u32 StrongestSuit(CardMask hand) {
    u32 best = 0;
    for (u32 suit = 1; suit < 4; ++suit) {
        // Only a strictly higher rating replaces the best, so a tie keeps the lower-numbered suit.
        if (SuitRating(hand, suit) > SuitRating(hand, best)) best = suit;
    }
    return best;
}

i32 CBaselinePlayer::ChooseBid(const SeatView& view) {
    const CardMask hand = view.HandCards();
    const i32 wanted = BidForTopTrumps(TopTrumpCount(hand, StrongestSuit(hand)));
    // Takes the lowest allowed bid, not the wanted one: with 25 wanted and 15 refused, 20 is tried
    // next.
    for (i32 bid = 15; bid <= wanted; bid += 5) {
        if (IsAllowedBid(view, bid)) return bid;
    }
    return 0;
}

u32 CBaselinePlayer::ChooseTrumps(const SeatView& view) { return StrongestSuit(view.HandCards()); }

KeepChoice CBaselinePlayer::ChooseKeeps(const SeatView& view) { return ScratchGame(view).SuggestedKeeps(); }

u32 CBaselinePlayer::ChoosePlay(const SeatView& view) {
    ScratchGame game(view);
    const u32 legal = game.LegalSlots();
    const u32 suggested = game.SuggestedSlot();
    if (suggested != 0 && ((legal >> (suggested - 1)) & 1u)) return suggested;
    const u32 winning = game.WinningCard();
    if (winning == NO_CARD) return RankedSlot(view, legal, true);
    const CardMask beaters = RulesFor(view.trumpSuit).beatenBy[winning];
    // Legal slots that beat the winning card, as bits: slots 2 and 4 give 2 + 8 = 10.
    u32 winners = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (((legal >> (slot - 1)) & 1u) && Holds(beaters, view.hand[slot - 1])) winners |= 1u << (slot - 1);
    }
    // Wins with the strongest card that can, and otherwise gives up the weakest legal one.
    return winners != 0 ? RankedSlot(view, winners, true) : RankedSlot(view, legal, false);
}
