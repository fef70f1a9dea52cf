// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Few deals per decision for every level: games in these tests check the rules, not the strength.
#include "arena/match.h"

inline MatchSettings QuickMatchSettings() {
    MatchSettings settings;
    settings.normal.playDeals = 2;
    settings.normal.keepDeals = 1;
    settings.normal.trumpDeals = 1;
    settings.hard.fewestDeals = 1;
    settings.hard.mostDeals = 2;
    settings.hard.fewestPlayDeals = 1;
    settings.hard.mostPlayDeals = 2;
    return settings;
}
