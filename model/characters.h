// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user-perceived characters of a UTF-8 text: extended grapheme clusters, so that a letter
// with its combining marks, emoji joined by zero-width joiners, a flag or a Hangul syllable is one
// character, as a person counts them. A malformed byte counts as a character of its own.
#include <cstddef>
#include <string_view>

// The byte offset where the character that starts at `start` ends; start < text.size().
std::size_t CharacterEnd(std::string_view text, std::size_t start);

// The byte offset after `count` code points from `start`, or the text's end when it comes first.
std::size_t CodePointsEnd(std::string_view text, std::size_t start, std::size_t count);

// How many characters the text holds.
std::size_t CharacterCount(std::string_view text);
