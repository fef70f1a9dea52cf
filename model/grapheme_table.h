// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Unicode classes that decide where one user-perceived character (an extended grapheme
// cluster) ends and the next begins: the data behind model/characters.h.
#include <cstddef>

enum class GraphemeClass : unsigned char {
    kOther,
    kCr,
    kLf,
    kControl,
    kExtend,
    kZwj,
    kRegionalIndicator,
    kPrepend,
    kSpacingMark,
    kLeadingJamo,
    kVowelJamo,
    kTrailingJamo,
    kSyllableLv,   // a Hangul syllable of a leading and a vowel jamo
    kSyllableLvt,  // one with a trailing jamo too
    kPictographic,
};

struct GraphemeRange {
    char32_t first;
    char32_t last;
    GraphemeClass kind;
};

extern const GraphemeRange kGraphemeRanges[];
extern const std::size_t kGraphemeRangeCount;
