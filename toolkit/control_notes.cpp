/*
 * Keeps one ControlNotes per object in a hash keyed by the object's address; NotesOf adds a
 * missing entry, while FindNotes just looks.
 */
#include "control_notes.h"

#include <QHash>
#include <QObject>

namespace {

QHash<const QObject*, ControlNotes>& AllNotes() {
    // Never destroyed: a control may be destroyed after the statics are.
    static auto* notes = new QHash<const QObject*, ControlNotes>;
    return *notes;
}

}  // namespace

ControlNotes& NotesOf(const QObject* control) {
    QHash<const QObject*, ControlNotes>& notes = AllNotes();
    const auto found = notes.find(control);
    if (found != notes.end()) return *found;
    // Connected once, when the entry is made. Without the removal, a new object at the same
    // address would inherit the old notes.
    QObject::connect(control, &QObject::destroyed, [](QObject* gone) { AllNotes().remove(gone); });
    return *notes.insert(control, ControlNotes{});
}

const ControlNotes* FindNotes(const QObject* control) {
    const QHash<const QObject*, ControlNotes>& notes = AllNotes();
    const auto found = notes.constFind(control);
    return found == notes.cend() ? nullptr : &*found;
}
