// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of a few candidate choices on the same imagined deals, and whether one of them is
// already clearly the best, so that sampling can stop early on a clear choice and go on where
// the choice is close.
#include <cstdint>
#include <vector>

#include "model/cards.h"

class SampleTally {
public:
    explicit SampleTally(u32 candidates);

    void Add(const double* values);  // one deal: one value per candidate, in candidate order
    u32 Deals() const { return m_nDeals; }
    double Mean(u32 candidate) const;
    // The candidate with the highest mean among those `allowed` (bit per candidate, bit 0 the
    // first); the earlier one on equal means.
    u32 Best(std::uint64_t allowed = ~std::uint64_t{0}) const;
    // Whether `leader` leads each other allowed candidate by more than `z` standard errors of
    // their difference deal by deal; candidates that differ on no deal count as decided.
    bool Leads(u32 leader, double z, std::uint64_t allowed = ~std::uint64_t{0}) const;

private:
    u32 m_nCandidates;
    u32 m_nDeals = 0;
    std::vector<double> m_values;  // deal by deal, m_nCandidates per deal
};
