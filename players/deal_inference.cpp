/*
 * Scores how well a hand agrees with what its seat bid and kept, and draws deals by that score.
 * BidWorth turns cards into a bid in points; BidChance and KeepChance turn the gap between the
 * cards and the deed into a chance. HandLikelihood multiplies these for one seat, DealLikelihood
 * multiplies the seats other than the viewer. The two samplers, one for before the play and one
 * for during it, accept a draw with that chance and fall back on the likeliest draw.
 */
#include "players/deal_inference.h"

#include <algorithm>
#include <random>

#include "players/baseline_player.h"

namespace {
constexpr int kAttempts = 40;  // deals drawn for one accepted deal at most; the likeliest is kept

}  // namespace

i32 BidWorth(CardMask cards, u32 suit) {
    i32 worth = 0;
    for (u32 s = 0; s < 4; ++s) {
        if (IsSuit(suit) && s != suit) continue;
        const i32 top = static_cast<i32>(TopTrumpCount(cards, s));
        const i32 length = CountCards(cards & RulesFor(s).trumps);
        // One top trump among three trumps makes 2 units, worth 15; the cap of 30 is reached at 5
        // units, and a single unit is worth no bid.
        const i32 units = top + (length >= 3 ? 1 : 0);
        worth = std::max(worth, units >= 2 ? std::min(30, 5 * units + 5) : 0);
    }
    return worth;
}

namespace {
// How far a bid or pass is from what the hand's worth suggests, as a chance.
double BidChance(i32 said, i32 worth, i32 highBefore, bool partnerHolds) {
    // A bid of 25 on a hand worth 15 falls short by 10, giving 0.03. The lowest chance stays above
    // zero because seats do overbid.
    if (said > 0) {
        const i32 shortfall = said - worth;
        return shortfall <= 0 ? 1.0 : shortfall <= 5 ? 0.15 : shortfall <= 10 ? 0.03 : 0.01;
    }
    // A pass needs no explaining when the partner holds the bid or the hand cannot top it. Worth
    // 20 over a bid of 15 gives 0.3; worth 15 with no bid before it gives 0.05.
    if (partnerHolds || worth <= highBefore) return 1.0;
    return worth - highBefore <= 5 ? 0.3 : 0.05;
}

// A seat keeps its trumps and little else: `kept` cards say how many trumps it had.
double KeepChance(CardMask cards, u32 kept, bool isBidder, bool afterDraw, u32 trumpSuit) {
    const u32 trumps = static_cast<u32>(CountCards(cards & RulesFor(trumpSuit).trumps));
    if (afterDraw || isBidder) {
        // The draw and the kitty only add: at least the trumps kept remain (a bidder may add a king).
        const u32 needed = isBidder && kept > 0 ? kept - 1 : kept;
        return trumps >= needed || needed <= 1 ? 1.0 : 0.15;
    }
    // A seat without trumps still keeps one card, so one kept card fits a hand with no trumps.
    if (trumps == kept || (kept == 1 && trumps == 0)) return 1.0;
    return 0.1;
}

double DealLikelihood(const SeatView& view, const CardMask hands[4], CardMask kitty, bool afterDraw) {
    double chance = 1.0;
    for (u32 s = 1; s <= kPlayingSeats; ++s) {
        if (s == view.seat) continue;
        // Before the draw the bidder chose its keeps from hand and kitty together, while its bid
        // was made on the hand alone, so the two masks differ for that seat.
        const bool takesKitty = !afterDraw && view.biddingOver && s == view.highBidder;
        chance *= HandLikelihood(view, s, hands[s - 1], hands[s - 1] | (takesKitty ? kitty : 0), afterDraw);
    }
    return chance;
}
}  // namespace

CardMask KittyCards(const SeatView& view) {
    CardMask kitty = 0;
    for (u32 card : view.kitty) {
        if (IsCard(card)) kitty |= CardBit(card);
    }
    return kitty;
}

double HandLikelihood(const SeatView& view, u32 seat, CardMask dealt, CardMask keptFrom, bool afterDraw) {
    double chance = 1.0;
    const bool isBidder = view.biddingOver && seat == view.highBidder;
    i32 highBefore = 0;
    u32 highBidder = 0;
    u32 s = NextPlayingSeat(view.dealer);
    for (u32 n = 0; n < kPlayingSeats; ++n, s = NextPlayingSeat(s)) {
        const i32 said = view.bid[s - 1];
        // The seat is judged before its own bid updates highBefore and highBidder below; the other
        // order would measure it against itself.
        if (s == seat && said != kNotAsked) {
            const bool partnerHolds = highBidder != 0 && TeamOf(highBidder) == TeamOf(seat);
            const i32 worth = BidWorth(dealt, isBidder ? view.trumpSuit : NO_TRUMP);
            chance *= BidChance(said, worth, highBefore, partnerHolds);
        }
        if (said > 0) {
            highBefore = said;
            highBidder = s;
        }
    }
    if (IsSuit(view.trumpSuit) && view.discardDone[seat - 1]) {
        // A seat that drew 3 kept 2. The min stops the unsigned subtraction from wrapping.
        const u32 kept = 5 - std::min<u32>(5, view.drawCount[seat - 1]);
        chance *= KeepChance(keptFrom, kept, isBidder, afterDraw, view.trumpSuit);
    }
    return chance;
}

ImaginedDeal ImagineInferredDeal(const SeatView& view, PlayerRandom& random) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    ImaginedDeal likeliest;
    // Starting below zero lets the first rejected deal be stored whatever its likelihood, so the
    // fallback is a real deal.
    double best = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const ImaginedDeal deal = ImagineDeal(view, random);
        const double likelihood = DealLikelihood(view, deal.hand, deal.kitty, false);
        // The draw is below 1.0, so a deal that explains everything is accepted at once.
        if (chance(random) < likelihood) return deal;
        if (likelihood > best) {
            best = likelihood;
            likeliest = deal;
        }
    }
    return likeliest;
}

void DealInferredHands(const SeatView& view, PlayerRandom& random, CardMask hands[4]) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    double best = -1;
    CardMask likeliest[4] = {};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        DealHiddenHands(view, random, hands);
        CardMask held[4];
        for (u32 s = 0; s < 4; ++s) held[s] = hands[s];
        // Played cards go back into a copy, since the keeps are judged on the full hand after the
        // draw, while the caller gets just the cards still held.
        for (u32 i = 0; i < view.playedCount; ++i) held[view.played[i].seat - 1] |= CardBit(view.played[i].card);
        const double likelihood = DealLikelihood(view, held, KittyCards(view), true);
        if (chance(random) < likelihood) return;
        if (likelihood > best) {
            best = likelihood;
            std::copy(hands, hands + 4, likeliest);
        }
    }
    // After the last rejection hands holds the latest draw, not the best one, so it is
    // overwritten.
    std::copy(likeliest, likeliest + 4, hands);
}
