// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the model tests: cards by name, hands from lists, tricks from plays, and a
// recording trace sink.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/cards.h"

class CGame;

// "Ah" -> 26, "Tc" -> 9; "--" -> NO_CARD (an empty slot).
u32 Card(const std::string& name);
std::vector<u32> Cards(const std::string& names);  // space-separated names

// Places the cards into slots 1.. of the seat (seat 0 = the kitty), as the deal does.
void GiveCards(CGame& game, u32 seat, const std::string& names);

// The seat's hand or keep flags as text: "Ah 3c -- ..." and "11010".
std::string HandText(const CGame& game, u32 seat);
std::string Flags(const bool* flags, u32 count);

// The seat's suit counts, clubs to spades.
std::vector<u32> Counts(const CGame& game, u32 seat);

// Seat and card name, in playing order; each card is played from slot 1, which PlayCard allows.
using Plays = std::vector<std::pair<u32, const char*>>;
void PlayTrick(CGame& game, const Plays& plays);

// Records every diagnostic line while it lives; the sink is detached again at the end.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    const std::vector<std::string>& Lines() const;
    void Clear();
};

// Diagnostic lines, as TraceRecorder::Lines returns them.
using Lines = std::vector<std::string>;

// The first member of a parameterised test's case: failures print the case's name rather than
// its bytes, and CaseName gives the test instance that name.
struct NamedCase {
    const char* name;
};
std::ostream& operator<<(std::ostream& os, const NamedCase& c);

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
