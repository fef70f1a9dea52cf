/*
 * Looks up a dialog template by number, with the context for translating its texts and whether it
 * mirrors. Templates added at run time take precedence over the built-in table, and they get the
 * context "Template".
 */
#include <vector>

#include "template_list.h"

namespace {
std::vector<const DialogTemplate*>& AddedTemplates() {
    static std::vector<const DialogTemplate*> added;
    return added;
}
}  // namespace

// Only the address is stored, so the template must outlive every later lookup.
void AddDialogTemplate(const DialogTemplate& tmpl) { AddedTemplates().push_back(&tmpl); }

namespace {
struct ProgramTemplate {
    const DialogTemplate& (*get)();
    const char* context;
    bool mirrors;
};

// The program's templates, the names their texts are translated under, and whether they mirror.
const ProgramTemplate kProgramTemplates[] = {
    {AboutTemplate, "AboutBox", true}, {LauncherTemplate, "Launcher", true}, {TableTemplate, "Table", false},
    {BidTemplate, "BidPrompt", true},  {TrumpTemplate, "TrumpPrompt", true}, {NameTemplate, "NamePrompt", true},
};
}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    const auto& added = AddedTemplates();
    // Searched from the newest, so a later addition replaces an earlier one with the same id.
    for (auto it = added.rbegin(); it != added.rend(); ++it)
        if ((*it)->id == id) return *it;
    for (const ProgramTemplate& program : kProgramTemplates) {
        const DialogTemplate& tmpl = program.get();
        if (tmpl.id == id) return &tmpl;
    }
    return nullptr;
}

const char* DialogTemplateContext(int id) {
    for (const auto* added : AddedTemplates())
        if (added->id == id) return "Template";
    for (const ProgramTemplate& program : kProgramTemplates)
        if (program.get().id == id) return program.context;
    return "Template";
}

bool DialogTemplateMirrors(int id) {
    // The address is compared as well as the id: an added template numbered 129 must not inherit
    // the table's false, and falls through to true.
    for (const ProgramTemplate& program : kProgramTemplates)
        if (program.get().id == id && FindDialogTemplate(id) == &program.get()) return program.mirrors;
    return true;
}
