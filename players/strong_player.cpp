/*
 * Makes each decision by adding up the results of candidate choices over random deals and taking
 * the largest total. Bids and trumps share RateSuits, which plays out the hand per suit; keeps are
 * compared by playing out each candidate; a card is chosen from the solver's value of each legal
 * move. The decisions draw on one random generator, so their order affects the results. The stop
 * flag is read before each deal, and with no deal judged the untouched totals still lead to a
 * legal answer.
 */
#include "players/strong_player.h"

#include <algorithm>

#include "players/baseline_player.h"
#include "players/scratch_game.h"

namespace {
constexpr i32 kBids[4] = {15, 20, 25, 30};

// 15 gives 0 and 30 gives 3; a value outside that range, such as 0 for no bid, falls back to the
// first column so that the index stays valid.
u32 BidIndex(i32 bid) { return bid >= 15 && bid <= 30 ? static_cast<u32>(bid / 5 - 3) : 0; }

// A keep as per-slot flags for the hand and the kitty.
KeepChoice ChoiceOf(const SeatView& view, CardMask kept) {
    KeepChoice choice;
    for (u32 slot = 0; slot < 5; ++slot) choice.keep[slot] = IsCard(view.hand[slot]) && Holds(kept, view.hand[slot]);
    for (u32 k = 0; k < 3; ++k) choice.kittyKeep[k] = IsCard(view.kitty[k]) && Holds(kept, view.kitty[k]);
    return choice;
}

CardMask KittyOf(const SeatView& view) {
    CardMask kitty = 0;
    for (u32 card : view.kitty) {
        if (IsCard(card)) kitty |= CardBit(card);
    }
    return kitty;
}

// The keeps worth comparing: the best one, two, ... five cards by rank, and the suggestion.
u32 KeepCandidates(const SeatView& view, CardMask* candidates) {
    const TrumpRules& rules = RulesFor(view.trumpSuit);
    const CardMask offered = view.HandCards() | (view.IsBidder() ? KittyOf(view) : 0);
    u32 cards[8];
    u32 count = 0;
    // Clearing the lowest set bit moves on to the next card. Eight places hold five hand cards and
    // three from the kitty.
    for (CardMask rest = offered; rest != 0 && count < 8; rest &= rest - 1) cards[count++] = FirstCard(rest);
    for (u32 i = 1; i < count; ++i) {  // strongest first
        for (u32 j = i; j > 0 && PlayStrength(rules, cards[j]) > PlayStrength(rules, cards[j - 1]); --j)
            std::swap(cards[j], cards[j - 1]);
    }
    // Around the number of trumps on offer: one fewer, all of them, and one or two high cards more.
    const u32 trumps = static_cast<u32>(CountCards(offered & rules.trumps));
    // Zero trumps must not wrap round to a huge unsigned number.
    const u32 fewest = trumps > 0 ? trumps - 1 : 0;
    u32 n = 0;
    CardMask kept = 0;
    // At step i, kept holds the i strongest cards. With 2 trumps among 8 cards, the keeps of 1, 2,
    // 3 and 4 cards are stored. At most four come from here, so the suggestion still fits in the
    // caller's array of 8.
    for (u32 i = 0; i <= count && i <= 5 && i <= trumps + 2; ++i) {
        if (i >= fewest) candidates[n++] = kept;
        if (i < count) kept |= CardBit(cards[i]);
    }
    const KeepChoice suggested = ScratchGame(view).SuggestedKeeps();
    CardMask suggestion = 0;
    for (u32 slot = 0; slot < 5; ++slot) {
        if (suggested.keep[slot] && IsCard(view.hand[slot])) suggestion |= CardBit(view.hand[slot]);
    }
    for (u32 k = 0; k < 3; ++k) {
        if (suggested.kittyKeep[k] && IsCard(view.kitty[k])) suggestion |= CardBit(view.kitty[k]);
    }
    bool known = false;
    for (u32 i = 0; i < n; ++i) known = known || candidates[i] == suggestion;
    // A duplicate would only cost time, and a keep of more than five cards would not fit the hand.
    if (!known && CountCards(suggestion) <= 5) candidates[n++] = suggestion;
    return n;
}
}  // namespace

CStrongPlayer::CStrongPlayer(std::uint64_t seed, StrongSettings settings) : m_settings(settings), m_random(seed) {
    // The solver holds a pointer to m_stop, which is declared before it and therefore outlives it.
    m_solver.StopWhen(&m_stop);
}

// Relaxed order is enough because the flag announces no other data. No method clears it, so later
// decisions skip their sampling too.
void CStrongPlayer::RequestStop() { m_stop.store(true, std::memory_order_relaxed); }

void CStrongPlayer::RateSuits(const SeatView& view, u32 suits, double perBid[4][4]) {
    const CardMask hand = view.HandCards();
    u32 order[4] = {0, 1, 2, 3};
    // The stable sort leaves equally rated suits in suit order, which keeps the choice repeatable.
    std::stable_sort(order, order + 4, [&](u32 a, u32 b) { return SuitRating(hand, a) > SuitRating(hand, b); });
    for (u32 suit = 0; suit < 4; ++suit) {
        for (u32 b = 0; b < 4; ++b) perBid[suit][b] = 0;
    }
    for (u32 i = suits; i < 4; ++i) {
        // Below what a judged suit can reach: even 0 points on a bid of 30 gives -60.
        for (u32 b = 0; b < 4; ++b) perBid[order[i]][b] = -100;
    }
    const u32 deals = m_settings.trumpDeals;
    for (u32 n = 0; n < deals && !Stopped(); ++n) {
        const ImaginedDeal deal = ImagineDeal(view, m_random);
        for (u32 i = 0; i < suits && i < 4; ++i) {
            const u32 suit = order[i];
            // The bid is left at 0 so that one play-out serves all four bids, whose success or
            // failure is applied below.
            const Contract contract{view.dealer, view.seat, suit, 0};
            const CardMask keep = SimpleKeep(deal.hand[view.seat - 1], deal.kitty, true, suit);
            const int difference = PlayOutHand(deal, contract, view.seat, keep, m_solver);
            // The points of a hand add up to 30 when a trump takes a trick, as nearly always.
            const int points = (30 + difference) / 2;
            for (u32 b = 0; b < 4; ++b) {
                // A difference of 10 means 20 points against 10. Bids of 15 and 20 are made and
                // count 10; 25 fails and counts -25 - 10 = -35, and 30 counts -40.
                const int made = points >= kBids[b] ? difference : -kBids[b] - (30 - points);
                perBid[suit][b] += static_cast<double>(made) / deals;
            }
        }
    }
}

i32 CStrongPlayer::ChooseBid(const SeatView& view) {
    // The bids are tried in rising order, so this finds the cheapest allowed one, the only one
    // considered. It stays 0, a pass, when none is allowed.
    i32 lowest = 0;
    for (i32 bid : kBids) {
        if (IsAllowedBid(view, bid)) {
            lowest = bid;
            break;
        }
    }
    if (lowest == 0) return 0;
    double perBid[4][4];
    RateSuits(view, m_settings.bidSuits, perBid);
    double best = perBid[0][BidIndex(lowest)];
    for (u32 suit = 1; suit < 4; ++suit) best = std::max(best, perBid[suit][BidIndex(lowest)]);
    // A high bidder of 0 means nobody has bid, and TeamOf must not be asked about that.
    const bool partnerHolds = view.highBidder != 0 && TeamOf(view.highBidder) == TeamOf(view.seat);
    const double needed = m_settings.passValue + (partnerHolds ? m_settings.partnerMargin : 0);
    // The comparison is strict: with the default settings an expected 0 passes, and over the
    // partner's bid even 6 does.
    return best > needed ? lowest : 0;
}

u32 CStrongPlayer::ChooseTrumps(const SeatView& view) {
    double perBid[4][4];
    RateSuits(view, m_settings.trumpSuits, perBid);
    // The suits are compared at the bid that stands, since a suit that is good at 15 may fail too
    // often at 30.
    const u32 b = BidIndex(view.highBid);
    u32 best = 0;
    for (u32 suit = 1; suit < 4; ++suit) {
        if (perBid[suit][b] > perBid[best][b]) best = suit;
    }
    return best;
}

KeepChoice CStrongPlayer::ChooseKeeps(const SeatView& view) {
    CardMask candidates[8];
    const u32 count = KeepCandidates(view, candidates);
    double total[8] = {};
    const Contract contract{view.dealer, view.highBidder, view.trumpSuit, view.highBid};
    for (u32 n = 0; n < m_settings.keepDeals && !Stopped(); ++n) {
        const ImaginedDeal deal = ImagineDeal(view, m_random);
        // All candidates are played on the same deal, so luck in the cards does not favour one of
        // them.
        for (u32 i = 0; i < count; ++i) total[i] += PlayOutHand(deal, contract, view.seat, candidates[i], m_solver);
    }
    u32 best = 0;
    for (u32 i = 1; i < count; ++i) {
        // On a tie the earlier candidate stays, which is also the answer when no deal was judged.
        if (total[i] > total[best]) best = i;
    }
    return ChoiceOf(view, candidates[best]);
}

u32 CStrongPlayer::ChoosePlay(const SeatView& view) {
    const u32 legal = ScratchGame(view).LegalSlots();
    u32 slots[5];
    u32 cards[5];
    u32 count = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if ((legal >> (slot - 1)) & 1u) {
            slots[count] = slot;
            cards[count++] = view.hand[slot - 1];
        }
    }
    // A single legal card needs no search; 0 means that there is none.
    if (count <= 1) return count == 1 ? slots[0] : 0;
    long total[5] = {};
    // The solver's values are from team 0's side, so a -12 counts as +12 for a seat of team 1.
    const int sign = TeamOf(view.seat) == 0 ? 1 : -1;
    for (u32 n = 0; n < m_settings.playDeals && !Stopped(); ++n) {
        CardMask hands[4];
        DealHiddenHands(view, m_random, hands);
        int values[5];
        m_solver.SolveMoves(PositionWithHands(view, hands), cards, count, values);
        // A search cut short adds meaningless values, but each candidate is a legal card, so the
        // answer stays legal.
        for (u32 i = 0; i < count; ++i) total[i] += sign * values[i];
    }
    // On equal worth the lower card is kept back.
    const TrumpRules& rules = RulesFor(view.trumpSuit);
    u32 best = 0;
    for (u32 i = 1; i < count; ++i) {
        // With equal totals the weaker card is played, as also happens when a stop came before the
        // first deal.
        if (total[i] > total[best] ||
            (total[i] == total[best] && PlayStrength(rules, cards[i]) < PlayStrength(rules, cards[best])))
            best = i;
    }
    return slots[best];
}
