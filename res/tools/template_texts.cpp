// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the texts that the program keeps as data (dialog templates, the system menu's
// item, the game types) as C++ that lupdate reads, each under the context it is translated in.
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "model/settings.h"
#include "res/resource_ids.h"
#include "res/template_list.h"

namespace {

std::string Quoted(const char* text) {
    std::string quoted = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') quoted += '\\';
        if (*c == '\n')
            quoted += "\\n";
        else if (*c == '\r')
            quoted += "\\r";
        else
            quoted += *c;
    }
    return quoted + "\"";
}

// A text without a letter ("15", "-") reads the same in every language.
bool HasLetter(const char* text) {
    for (const char* c = text; *c; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c))) return true;
    return false;
}

void Write(std::set<std::pair<std::string, std::string>>& written, const char* context, const char* text) {
    if (!text || !HasLetter(text) || !written.insert({context, text}).second) return;
    std::printf("QT_TRANSLATE_NOOP(%s, %s);\n", Quoted(context).c_str(), Quoted(text).c_str());
}

}  // namespace

int main() {
    std::set<std::pair<std::string, std::string>> written;
    using Getter = const DialogTemplate& (*)();
    for (Getter get : {AboutTemplate, LauncherTemplate, TableTemplate, BidTemplate, TrumpTemplate, NameTemplate}) {
        const DialogTemplate& tmpl = get();
        const char* context = DialogTemplateContext(tmpl.id);
        Write(written, context, tmpl.caption);
        for (const ControlDef& def : tmpl.controls) Write(written, context, def.text);
    }
    Write(written, "Launcher", LoadResourceString(IDS_ABOUTBOX));
    for (const char* name : g_strGameTypeName) Write(written, "Launcher", name);
    return 0;
}
