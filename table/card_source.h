#pragma once
// The table's random source: the standard generator, seeded once per run from the clock.
// Tests seed it or stack the cards it gives.
#include <cstdint>
#include <vector>

std::uint32_t NextRandomValue();            // seeds on first use; a stacked value first if any
void SeedCardSource(unsigned seed);         // for tests: a fixed seed instead of the clock
void StackCardSource(std::vector<std::uint32_t> values);  // for tests: these values come first
