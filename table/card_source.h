// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's random source: the standard generator, seeded once per run from the clock.
// Tests seed it or stack the cards it gives.
#include <vector>
#include "model/cards.h"  // u32

u32 NextRandomValue();                          // seeds on first use; a stacked value first if any
void SeedCardSource(unsigned seed);             // for tests: a fixed seed instead of the clock
void StackCardSource(std::vector<u32> values);  // for tests: these values come first
