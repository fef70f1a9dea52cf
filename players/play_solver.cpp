#include "players/play_solver.h"

#include <algorithm>

#include "engine/seat_view.h"

namespace {
constexpr u32 kTableBits = 14;
constexpr int kInfinity = 127;
constexpr int kMostPoints = 60;  // a sweep against a set at 30
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
// The stop flag is read at the first node between tricks after this many nodes: a few
// microseconds of search. Read at every node, it had cost 5% more instructions in a whole game.
constexpr std::uint64_t kNodesPerStopCheck = 1024;
// The seat's legal cards, strongest first, leaving out a card that plays exactly like a higher
// one of the same hand: nothing still in play or decisive lies between them.
u32 OrderedMoves(const PlayPosition& p, u32 seat, const TrumpRules& rules, u32* moves) {
    const CardMask hand = p.hand[seat - 1];
    const CardMask legal = LegalCards(rules, hand, p.cardsInTrick == 0 ? NO_CARD : p.trick[0]);
    CardMask present = p.hand[0] | p.hand[1] | p.hand[2] | p.hand[3];
    for (u32 i = 0; i < p.cardsInTrick; ++i) present |= CardBit(p.trick[i]);
    if (p.bestTrump != NO_CARD) present |= CardBit(p.bestTrump);
    CardMask twins = 0;
    for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
        const u32 card = FirstCard(rest);
        u32 lower = rules.nextLower[card];
        while (lower != NO_CARD && !Holds(present, lower)) lower = rules.nextLower[lower];
        if (lower != NO_CARD && Holds(legal, lower) && PlayAlike(card, lower)) twins |= CardBit(lower);
    }
    u32 count = 0;
    for (CardMask rest = legal & ~twins; rest != 0; rest &= rest - 1) {
        const u32 card = FirstCard(rest);
        u32 j = count++;
        for (; j > 0 && PlayStrength(rules, moves[j - 1]) < PlayStrength(rules, card); --j) moves[j] = moves[j - 1];
        moves[j] = card;
    }
    return count;
}
}  // namespace

u32 PlayPosition::SeatToPlay() const {
    u32 seat = leader;
    for (u32 i = 0; i < cardsInTrick; ++i) seat = NextPlayingSeat(seat);
    return seat;
}

void PlayPosition::Play(u32 card) {
    const u32 seat = SeatToPlay();
    hand[seat - 1] &= ~CardBit(card);
    trick[cardsInTrick++] = card;
    if (cardsInTrick < 4) return;
    const TrumpRules& rules = RulesFor(trumpSuit);
    u32 index = 0;
    const u32 best = TrickWinner(rules, trick, 4, &index);
    u32 winner = leader;
    for (u32 i = 0; i < index; ++i) winner = NextPlayingSeat(winner);
    ++tricksWon[TeamOf(winner)];
    if (Holds(rules.trumps, best) &&
        (bestTrump == NO_CARD || rules.trumpPosition[best] < rules.trumpPosition[bestTrump])) {
        bestTrump = best;
        bestTeam = TeamOf(winner);
    }
    leader = winner;
    cardsInTrick = 0;
}

void ScorePosition(const PlayPosition& done, i32 points[2]) {
    for (u32 team = 0; team < 2; ++team) {
        points[team] = 5 * static_cast<i32>(done.tricksWon[team]);
        if (done.bestTrump != NO_CARD && done.bestTeam == team) points[team] += 5;
    }
    if (points[done.bidderTeam] < done.bid) points[done.bidderTeam] = -done.bid;
}

PlaySolver::PlaySolver() : m_table(std::size_t{1} << kTableBits, Entry{kEmptyKey, 0, 0, 0}) {}

std::uint64_t PlaySolver::KeyOf(const PlayPosition& p) const {
    CardMask cards = p.hand[0] | p.hand[1] | p.hand[2] | p.hand[3];
    std::uint64_t key = cards;
    key |= std::uint64_t{p.leader - 1} << 52;
    key |= std::uint64_t{p.tricksWon[0]} << 54;
    key |= std::uint64_t{p.bestTrump == NO_CARD ? 2u : p.bestTeam} << 57;
    return key;
}

int PlaySolver::Solve(const PlayPosition& position) {
    ++m_nGeneration;
    return Bisect(position);
}

// The exact value by tests of one bound at a time: each narrow search prunes far more than one
// full-window search, and the table carries what each learnt into the next.
int PlaySolver::Bisect(const PlayPosition& position) {
    int low = -kMostPoints;
    int high = kMostPoints;
    while (low < high && !m_bStopped) {
        const int middle = low + (high - low + 1) / 2;
        if (Search(position, middle - 1, middle) >= middle)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void PlaySolver::SolveMoves(const PlayPosition& position, const u32* cards, u32 count, int* values) {
    ++m_nGeneration;
    for (u32 i = 0; i < count; ++i) {
        PlayPosition next = position;
        next.Play(cards[i]);
        values[i] = Bisect(next);
    }
}

bool PlaySolver::StopAsked() {
    m_bStopped = m_bStopped || (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed));
    // Once stopped, every node between tricks asks, and so returns at once.
    m_nNextStopCheck = m_bStopped ? 0 : m_nNodes + kNodesPerStopCheck;
    return m_bStopped;
}

int PlaySolver::Search(const PlayPosition& p, int alpha, int beta) {
    ++m_nNodes;
    if (p.TricksPlayed() == 5) {
        i32 points[2];
        ScorePosition(p, points);
        return points[0] - points[1];
    }
    // Positions repeat only between tricks; within one solve the trumps, the contract and who
    // holds which card are fixed, so the cards left, the leader and the tricks taken identify it.
    Entry* entry = nullptr;
    std::uint64_t key = 0;
    if (p.cardsInTrick == 0) {
        // The stop flag is looked at between tricks only, where the node costs most anyway.
        if (m_nNodes >= m_nNextStopCheck && StopAsked()) return 0;
        key = KeyOf(p);
        entry = &m_table[(key ^ (key >> 29) ^ (key >> 47)) & ((1u << kTableBits) - 1)];
        if (entry->key == key && entry->generation == m_nGeneration) {
            if (entry->lower >= beta) return entry->lower;
            if (entry->upper <= alpha) return entry->upper;
            alpha = std::max<int>(alpha, entry->lower);
            beta = std::min<int>(beta, entry->upper);
            if (alpha >= beta) return entry->lower;
        }
    }
    const int alphaIn = alpha;
    const int betaIn = beta;
    const u32 seat = p.SeatToPlay();
    const bool maximise = TeamOf(seat) == 0;
    const TrumpRules& rules = RulesFor(p.trumpSuit);
    u32 moves[5];
    const u32 count = OrderedMoves(p, seat, rules, moves);
    int best = maximise ? -kInfinity : kInfinity;
    for (u32 m = 0; m < count; ++m) {
        const u32 card = moves[m];
        PlayPosition next = p;
        next.Play(card);
        const int value = Search(next, alpha, beta);
        if (maximise) {
            best = std::max(best, value);
            alpha = std::max(alpha, value);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, value);
        }
        if (alpha >= beta) break;
    }
    // What a stopped search found is not to be trusted, nor stored.
    if (entry != nullptr && !m_bStopped) {
        Entry stored{key, m_nGeneration, static_cast<std::int8_t>(-kInfinity), static_cast<std::int8_t>(kInfinity)};
        if (entry->key == key && entry->generation == m_nGeneration) stored = *entry;
        if (best <= alphaIn)
            stored.upper = static_cast<std::int8_t>(best);
        else if (best >= betaIn)
            stored.lower = static_cast<std::int8_t>(best);
        else
            stored.lower = stored.upper = static_cast<std::int8_t>(best);
        *entry = stored;
    }
    return best;
}
