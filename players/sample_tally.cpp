/*
 * Stores the values of each deal as one row of a flat array and works out means and differences
 * from it when asked. Add appends a row; Mean, Best and Leads only read, so they can be asked
 * between deals. As a row holds the candidates' values on the same deal, Leads can compare two of
 * them deal by deal.
 */
#include "players/sample_tally.h"

#include <algorithm>
#include <cmath>

SampleTally::SampleTally(u32 candidates) : m_nCandidates(candidates) {}

void SampleTally::Add(const double* values) {
    m_values.insert(m_values.end(), values, values + m_nCandidates);
    ++m_nDeals;
}

double SampleTally::Mean(u32 candidate) const {
    if (m_nDeals == 0) return 0;
    double sum = 0;
    for (u32 deal = 0; deal < m_nDeals; ++deal) sum += m_values[deal * m_nCandidates + candidate];
    return sum / m_nDeals;
}

u32 SampleTally::Best(std::uint64_t allowed) const {
    // The count of candidates is no valid index, so it marks that none has been taken yet.
    u32 best = m_nCandidates;
    double bestMean = 0;
    for (u32 c = 0; c < m_nCandidates; ++c) {
        if (((allowed >> c) & 1u) == 0) continue;
        const double mean = Mean(c);
        if (best == m_nCandidates || mean > bestMean) {
            best = c;
            bestMean = mean;
        }
    }
    return best == m_nCandidates ? 0 : best;
}

bool SampleTally::Leads(u32 leader, double z, std::uint64_t allowed) const {
    if (m_nDeals < 2) return false;
    for (u32 c = 0; c < m_nCandidates; ++c) {
        if (c == leader || ((allowed >> c) & 1u) == 0) continue;
        double sum = 0;
        double squares = 0;
        for (u32 deal = 0; deal < m_nDeals; ++deal) {
            const double* row = &m_values[deal * m_nCandidates];
            const double difference = row[leader] - row[c];
            sum += difference;
            squares += difference * difference;
        }
        const double n = m_nDeals;
        const double mean = sum / n;
        // Rounding can bring the difference of squares just below zero, which the square root
        // could not take.
        const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
        if (variance == 0 && mean == 0) continue;  // they play alike on every deal
        // Differences of 2 and 4 give mean 3, variance 2 and standard error 1: enough for a z of
        // 2, not for 3.
        if (mean <= z * std::sqrt(variance / n)) return false;
    }
    return true;
}
