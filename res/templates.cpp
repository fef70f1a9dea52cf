#include <vector>

#include "template_list.h"

namespace {
std::vector<const DialogTemplate*>& AddedTemplates() {
    static std::vector<const DialogTemplate*> added;
    return added;
}
}  // namespace

void AddDialogTemplate(const DialogTemplate& tmpl) { AddedTemplates().push_back(&tmpl); }

const DialogTemplate* FindDialogTemplate(int id) {
    const auto& added = AddedTemplates();
    for (auto it = added.rbegin(); it != added.rend(); ++it)
        if ((*it)->id == id) return *it;
    using Getter = const DialogTemplate& (*)();
    static const Getter all[] = {AboutTemplate, LauncherTemplate, TableTemplate,
                                 BidTemplate,   TrumpTemplate,    NameTemplate};
    for (Getter get : all) {
        const DialogTemplate& tmpl = get();
        if (tmpl.id == id) return &tmpl;
    }
    return nullptr;
}
