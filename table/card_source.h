// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the table's games get their cards: the standard generator, seeded from the clock.
// Tests seed it or stack the cards it gives.
#include <vector>

#include "engine/game_settings.h"

// The deck of the next table's game: drawn at random from the seed a test gave, else from the
// clock, the stacked values first. The stacked values are the next game's only.
DeckSource TakeDeckSource();
void SeedCardSource(unsigned seed);             // for tests: a fixed seed instead of the clock
void StackCardSource(std::vector<u32> values);  // for tests: these values come first
