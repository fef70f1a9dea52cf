// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation call for the layers above the toolkit, which never include Qt. A text is looked
// up by its context (the window or part of the program it belongs to) and its English source;
// the program's own translations and Qt's are loaded at start for the user's language.
//
// Whole sentences with numbered arguments, so a translator can put them in any order:
//     Tr("NamePrompt", "Player %1 name").Arg(seat)
// and a plural form where a number is counted (%n is the number):
//     TrCount("Arena", "%n game(s)", nullptr, games)
// scripts/update-translations.sh finds these calls as lupdate finds Qt's own (translate()).
// Diagnostic lines are not for people and never go through here.
#include <string>
#include <utility>
#include <vector>

class TrText {
public:
    explicit TrText(std::string text) : m_text(std::move(text)) {}
    // Fills the lowest-numbered of %1 to %99 not yet filled, wherever the translator put it. The
    // values go in all at once when the text is read, so a value that holds "%2" (a name as
    // typed) stays as it is.
    TrText& Arg(std::string value);
    TrText& Arg(long long value);
    std::string Str() const;
    operator std::string() const { return Str(); }  // NOLINT: a text is a string

private:
    std::string m_text;
    std::vector<std::string> m_values;
};

TrText Tr(const char* context, const char* text);
// disambiguation tells apart two uses of one English text in a context; nullptr when there are none.
TrText TrCount(const char* context, const char* text, const char* disambiguation, int n);

// Loads the translations for the system's language once; nothing at all for English or the C
// locale. The toolkit does it when it starts; call it first for output before that (--help).
void LoadTranslations();

// Marks a text for the translations where it is defined, to be translated where it is shown
// (a table of names, say): Tr(context, kText) then finds it.
#define TR_NOOP(context, text) text
