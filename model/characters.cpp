// SPDX-License-Identifier: GPL-3.0-or-later
// Character boundaries by the rules of Unicode's text segmentation (UAX #29, rules GB3 to GB13),
// over the classes in grapheme_table.cpp.
#include "model/characters.h"

#include <algorithm>

#include "model/grapheme_table.h"

namespace {

using C = GraphemeClass;

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// A malformed or cut-off sequence is its first byte alone, of no class.
CodePoint DecodeAt(std::string_view text, std::size_t i)
{
    constexpr CodePoint kMalformed = {0xFFFD, 1};
    const unsigned first = static_cast<unsigned char>(text[i]);
    const std::size_t length = first < 0x80   ? 1
                               : first < 0xC0 ? 0
                               : first < 0xE0 ? 2
                               : first < 0xF0 ? 3
                               : first < 0xF8 ? 4
                                              : 0;
    if (length == 0 || length > text.size() - i)
        return kMalformed;
    char32_t value = length == 1 ? first : first & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return kMalformed;
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

GraphemeClass ClassOf(char32_t code)
{
    constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3, kSyllablesPerLv = 28;
    if (code >= kFirstSyllable && code <= kLastSyllable)
        return (code - kFirstSyllable) % kSyllablesPerLv == 0 ? C::kSyllableLv : C::kSyllableLvt;
    const GraphemeRange* end = kGraphemeRanges + kGraphemeRangeCount;
    const GraphemeRange* after = std::upper_bound(
        kGraphemeRanges, end, code, [](char32_t c, const GraphemeRange& r) { return c < r.first; });
    if (after == kGraphemeRanges)
        return C::kOther;
    const GraphemeRange& range = after[-1];
    return code <= range.last ? range.kind : C::kOther;
}

bool IsBreaking(GraphemeClass kind)
{
    return kind == C::kControl || kind == C::kCr || kind == C::kLf;
}

// What the rules need to know of the code points already in the character.
struct Run {
    GraphemeClass last;
    bool pictographic = false;     // ends in a pictograph and its extending marks
    bool joinsPictograph = false;  // ends in such a run and a zero-width joiner
    bool oddFlags = false;         // ends in an odd number of regional indicators

    explicit Run(GraphemeClass first) : last(first) { Add(first); }

    void Add(GraphemeClass kind)
    {
        joinsPictograph = kind == C::kZwj && pictographic;
        pictographic = kind == C::kPictographic || (kind == C::kExtend && pictographic);
        oddFlags = kind == C::kRegionalIndicator && !oddFlags;
        last = kind;
    }

    bool TakesNext(GraphemeClass next) const
    {
        if (last == C::kCr && next == C::kLf)
            return true;  // GB3
        if (IsBreaking(last) || IsBreaking(next))
            return false;  // GB4, GB5
        if (last == C::kLeadingJamo && (next == C::kLeadingJamo || next == C::kVowelJamo ||
                                        next == C::kSyllableLv || next == C::kSyllableLvt))
            return true;  // GB6
        if ((last == C::kSyllableLv || last == C::kVowelJamo) &&
            (next == C::kVowelJamo || next == C::kTrailingJamo))
            return true;  // GB7
        if ((last == C::kSyllableLvt || last == C::kTrailingJamo) && next == C::kTrailingJamo)
            return true;  // GB8
        if (next == C::kExtend || next == C::kZwj || next == C::kSpacingMark)
            return true;  // GB9, GB9a
        if (last == C::kPrepend)
            return true;  // GB9b
        if (joinsPictograph && next == C::kPictographic)
            return true;                                   // GB11
        return oddFlags && next == C::kRegionalIndicator;  // GB12, GB13
    }
};

}  // namespace

std::size_t CharacterEnd(std::string_view text, std::size_t start)
{
    const CodePoint first = DecodeAt(text, start);
    Run run(ClassOf(first.value));
    std::size_t end = start + first.length;
    while (end < text.size()) {
        const CodePoint next = DecodeAt(text, end);
        const GraphemeClass kind = ClassOf(next.value);
        if (!run.TakesNext(kind))
            break;
        run.Add(kind);
        end += next.length;
    }
    return end;
}

std::size_t CodePointsEnd(std::string_view text, std::size_t start, std::size_t count)
{
    std::size_t end = start;
    for (; count > 0 && end < text.size(); --count)
        end += DecodeAt(text, end).length;
    return end;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = CharacterEnd(text, i))
        ++count;
    return count;
}
