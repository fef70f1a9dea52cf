// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's name as the name prompt keeps it and as the table shows it. Names are UTF-8.
#include <cstddef>
#include <string>

// The most characters (model/characters.h) a name has where it is typed and where it is shown.
constexpr std::size_t kNameCharacters = 40;

// The name with each control character (C0, DEL, C1) and each line or paragraph separator
// replaced by a space, so that it stays on one line, and each bidirectional control (embeddings,
// overrides, isolates, direction marks) removed, so that it cannot steer the text around it.
std::string WithoutControls(const std::string& name);

// The name as the name prompt keeps it: without controls and at most kNameCharacters long.
std::string KeptName(const std::string& typed);

// The name as the table shows it: without controls, a longer one cut to its first characters and
// an ellipsis, kNameCharacters in all, between first-strong isolate and pop directional isolate
// marks, so that its own direction cannot reorder the text around it. A character is shown with
// at most its first 31 code points (a letter and 30 marks, as in Unicode's stream-safe text): a
// pile of marks on one letter is not a name.
std::string IsolatedName(const std::string& name);

// The text with each '&' doubled, for a caption that takes a single one to mark a mnemonic: a
// name in a panel's caption is shown as it is, with no letter underlined.
std::string WithAmpersandsDoubled(const std::string& text);
