#include "players/hard_player.h"

#include <algorithm>

#include "players/baseline_player.h"
#include "players/sample_tally.h"
#include "players/scratch_game.h"

namespace {
constexpr i32 kBids[4] = {15, 20, 25, 30};
constexpr u32 kMostCandidates = 17;  // four bids in each of four suits, and passing

std::uint64_t Bit(u32 index) { return std::uint64_t{1} << index; }

// Insertion sort of a few values: std::sort over a short array of unknown length trips the
// compiler's bounds warning.
template <typename Before>
void SortBy(u32* values, u32 count, Before before) {
    for (u32 i = 1; i < count; ++i) {
        for (u32 j = i; j > 0 && before(values[j], values[j - 1]); --j) std::swap(values[j], values[j - 1]);
    }
}

// Adds one deal at a time to the tally, from `deal` (which fills one value per candidate),
// until `clear` says the choice is made, the most deals are in, or a stop is asked.
template <typename Deal, typename Clear>
void SampleUntilClear(SampleTally& tally, u32 fewest, u32 most, const std::atomic<bool>& stop, Deal deal, Clear clear) {
    double values[kMostCandidates];
    while (tally.Deals() < most && !stop.load(std::memory_order_relaxed)) {
        deal(values);
        tally.Add(values);
        if (tally.Deals() >= fewest && clear()) break;
    }
}

// The suits most promising as trumps for the hand, best first.
u32 PromisingSuits(CardMask hand, u32 count, u32* suits) {
    u32 order[4] = {0, 1, 2, 3};
    std::stable_sort(order, order + 4, [&](u32 a, u32 b) { return SuitRating(hand, a) > SuitRating(hand, b); });
    count = std::min<u32>(count, 4);
    std::copy(order, order + count, suits);
    return count;
}

// A bid's outcome for the bidder's team from the hand's score difference without the contract.
// The points of a hand add up to 30 when a trump takes a trick, as nearly always.
int WithContract(int difference, i32 bid) {
    const int points = (30 + difference) / 2;
    return points >= bid ? difference : -bid - (30 - points);
}

// The cards of a keep as per-slot flags of the hand and the kitty.
KeepChoice FlagsOf(const SeatView& view, CardMask kept) {
    KeepChoice choice;
    for (u32 i = 0; i < 8; ++i) {
        const u32 card = i < 5 ? view.hand[i] : view.kitty[i - 5];
        const bool keep = IsCard(card) && Holds(kept, card);
        (i < 5 ? choice.keep[i] : choice.kittyKeep[i - 5]) = keep;
    }
    return choice;
}

CardMask MaskOf(const SeatView& view, const KeepChoice& choice) {
    CardMask kept = 0;
    for (u32 i = 0; i < 8; ++i) {
        const u32 card = i < 5 ? view.hand[i] : view.kitty[i - 5];
        if (IsCard(card) && (i < 5 ? choice.keep[i] : choice.kittyKeep[i - 5])) kept |= CardBit(card);
    }
    return kept;
}

struct Keeps {
    CardMask kept[6];
    bool dropsTrump[6];  // keeps fewer trumps than it could
    u32 count = 0;

    void Add(CardMask cards, bool drops) {
        for (u32 i = 0; i < count; ++i) {
            if (kept[i] == cards) return;
        }
        if (count < 6 && CountCards(cards) <= 5) {
            kept[count] = cards;
            dropsTrump[count++] = drops;
        }
    }
};

// Every trump on offer (the best five), with no, one or two of the best other cards; the
// suggestion; and, to be beaten clearly, the same less the lowest trump.
Keeps KeepCandidates(const SeatView& view) {
    const TrumpRules& rules = RulesFor(view.trumpSuit);
    const CardMask offered = view.HandCards() | (view.IsBidder() ? KittyCards(view) : 0);
    u32 cards[8];
    u32 count = 0;
    for (CardMask rest = offered; rest != 0 && count < 8; rest &= rest - 1) cards[count++] = FirstCard(rest);
    SortBy(cards, count, [&](u32 a, u32 b) { return PlayStrength(rules, a) > PlayStrength(rules, b); });
    const u32 trumps = std::min<u32>(5, static_cast<u32>(CountCards(offered & rules.trumps)));
    CardMask top[6] = {};
    for (u32 i = 0; i < 5 && i < count; ++i) top[i + 1] = top[i] | CardBit(cards[i]);
    Keeps keeps;
    for (u32 n = trumps; n <= trumps + 2 && n <= std::min<u32>(5, count); ++n) keeps.Add(top[n], false);
    const CardMask suggested = MaskOf(view, ScratchGame(view).SuggestedKeeps());
    keeps.Add(suggested, static_cast<u32>(CountCards(suggested & rules.trumps)) < trumps);
    if (trumps > 0) keeps.Add(top[trumps - 1], true);
    return keeps;
}

// Whether an opponent may still bid after this seat.
bool OpponentBidsLater(const SeatView& view) { return view.seat != view.dealer; }
}  // namespace

CHardPlayer::CHardPlayer(std::uint64_t seed, HardSettings settings) : m_settings(settings), m_random(seed) {}

i32 CHardPlayer::ChooseBid(const SeatView& view) {
    u32 lowest = 4;
    for (u32 b = 0; b < 4 && lowest == 4; ++b) lowest = IsAllowedBid(view, kBids[b]) ? b : 4;
    if (lowest == 4 || Stopped()) return 0;
    u32 suits[4];
    const u32 judged = PromisingSuits(view.HandCards(), m_settings.judgedSuits, suits);
    const u32 pass = judged * 4;  // the last candidate: what passing is worth
    const bool partnerHolds = view.highBidder != 0 && TeamOf(view.highBidder) == TeamOf(view.seat);
    const double needed = partnerHolds ? m_settings.partnerMargin : 0;
    u32 makes[4][4] = {};
    SampleTally tally(pass + 1);
    auto bestAt = [&](u32 b) {
        std::uint64_t allowed = 0;
        for (u32 i = 0; i < judged; ++i) allowed |= Bit(i * 4 + b);
        return tally.Best(allowed);
    };
    auto addDeal = [&](double* values) {
        const ImaginedDeal deal = ImagineInferredDeal(view, m_random);
        for (u32 i = 0; i < judged; ++i) {
            const Contract contract{view.dealer, view.seat, suits[i], 0};
            const CardMask keep = SimpleKeep(deal.hand[view.seat - 1], deal.kitty, true, suits[i]);
            const int difference = PlayOutHand(deal, contract, view.seat, keep, m_solver);
            for (u32 b = 0; b < 4; ++b) {
                values[i * 4 + b] = WithContract(difference, kBids[b]);
                makes[i][b] += (30 + difference) / 2 >= kBids[b] ? 1 : 0;
            }
        }
        values[pass] = needed;
    };
    SampleUntilClear(tally, m_settings.fewestDeals, m_settings.mostDeals, m_stop, addDeal, [&] {
        const u32 best = bestAt(lowest);
        const std::uint64_t pair = Bit(best) | Bit(pass);
        return tally.Leads(best, m_settings.clearMargin, pair) || tally.Leads(pass, m_settings.clearMargin, pair);
    });
    if (tally.Deals() == 0 || tally.Mean(bestAt(lowest)) <= needed) return 0;
    // Shut the opponents out with a higher bid when the hand nearly always makes it; so strong a
    // claim is judged on the most deals.
    auto raise = [&] {
        for (u32 b = 3; OpponentBidsLater(view) && b > lowest; --b) {
            const u32 best = bestAt(b);
            const double made = static_cast<double>(makes[best / 4][b]) / tally.Deals();
            if (IsAllowedBid(view, kBids[b]) && made >= m_settings.raiseMakes && tally.Mean(best) > needed) return b;
        }
        return lowest;
    };
    if (raise() == lowest) return kBids[lowest];
    SampleUntilClear(tally, m_settings.mostDeals, m_settings.mostDeals, m_stop, addDeal, [] { return false; });
    return kBids[raise()];
}

u32 CHardPlayer::ChooseTrumps(const SeatView& view) {
    u32 suits[4];
    const u32 judged = PromisingSuits(view.HandCards(), m_settings.judgedSuits, suits);
    SampleTally tally(judged);
    const Contract base{view.dealer, view.seat, 0, view.highBid};
    SampleUntilClear(
        tally, m_settings.fewestDeals, m_settings.mostDeals, m_stop,
        [&](double* values) {
            const ImaginedDeal deal = ImagineInferredDeal(view, m_random);
            for (u32 i = 0; i < judged; ++i) {
                Contract contract = base;
                contract.trumpSuit = suits[i];
                const CardMask keep = SimpleKeep(deal.hand[view.seat - 1], deal.kitty, true, suits[i]);
                values[i] = PlayOutHand(deal, contract, view.seat, keep, m_solver);
            }
        },
        [&] { return tally.Leads(tally.Best(), m_settings.clearMargin); });
    return suits[tally.Best()];
}

KeepChoice CHardPlayer::ChooseKeeps(const SeatView& view) {
    if (Stopped()) return ScratchGame(view).SuggestedKeeps();
    const Keeps keeps = KeepCandidates(view);
    SampleTally tally(keeps.count);
    const Contract contract{view.dealer, view.highBidder, view.trumpSuit, view.highBid};
    SampleUntilClear(
        tally, m_settings.fewestDeals, m_settings.mostDeals, m_stop,
        [&](double* values) {
            const ImaginedDeal deal = ImagineInferredDeal(view, m_random);
            for (u32 i = 0; i < keeps.count; ++i)
                values[i] = PlayOutHand(deal, contract, view.seat, keeps.kept[i], m_solver);
        },
        [&] { return tally.Leads(tally.Best(), m_settings.clearMargin); });
    std::uint64_t keepingTrumps = 0;
    for (u32 i = 0; i < keeps.count; ++i) keepingTrumps |= keeps.dropsTrump[i] ? 0 : Bit(i);
    const u32 safe = tally.Best(keepingTrumps);
    const u32 best = tally.Best();
    const bool dropPays = tally.Mean(best) - tally.Mean(safe) > m_settings.dropTrumpMargin &&
                          tally.Leads(best, m_settings.clearMargin, Bit(best) | Bit(safe));
    return FlagsOf(view, keeps.kept[dropPays ? best : safe]);
}

u32 CHardPlayer::ChoosePlay(const SeatView& view) {
    const u32 legal = ScratchGame(view).LegalSlots();
    u32 slots[5];
    u32 count = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if ((legal >> (slot - 1)) & 1u) slots[count++] = slot;
    }
    if (count <= 1 || Stopped()) return count >= 1 ? slots[0] : 0;
    // Lowest first, so that among plays of equal worth the higher cards are kept back.
    const TrumpRules& rules = RulesFor(view.trumpSuit);
    auto strength = [&](u32 slot) { return PlayStrength(rules, view.hand[slot - 1]); };
    SortBy(slots, count, [&](u32 a, u32 b) { return strength(a) < strength(b); });
    u32 ordered[5];
    for (u32 i = 0; i < count; ++i) ordered[i] = view.hand[slots[i] - 1];
    const int sign = TeamOf(view.seat) == 0 ? 1 : -1;
    SampleTally tally(count);
    SampleUntilClear(
        tally, m_settings.fewestPlayDeals, m_settings.mostPlayDeals, m_stop,
        [&](double* values) {
            CardMask hands[4];
            DealInferredHands(view, m_random, hands);
            int solved[5];
            m_solver.SolveMoves(PositionWithHands(view, hands), ordered, count, solved);
            for (u32 i = 0; i < count; ++i) values[i] = sign * solved[i];
        },
        [&] { return tally.Leads(tally.Best(), m_settings.clearMargin); });
    return slots[tally.Best()];
}
