/*
 * Lets several controls sit in one invisible container while accessibility clients still see them
 * as direct children of the window. MakeControlGroup records the reading place of the window's
 * children and adds the container; ReadWindowsWithGroups then gives such a window a
 * WindowWithGroups interface, whose child list comes from ChildrenAsRead. Places are taken from
 * the window's direct children, so a control should move into the group only after the group has
 * been made.
 */
#include "control_group.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <limits>

#include "control_notes.h"

namespace {

int ReadOrder(const QWidget* control) {
    const ControlNotes* notes = FindNotes(control);
    return notes && notes->readOrder ? *notes->readOrder : std::numeric_limits<int>::max();
}

// A group's controls stand in the group's place among the window's children.
QList<QWidget*> ChildrenAsRead(const QWidget& window) {
    QList<QWidget*> children;
    for (QObject* object : window.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        if (!IsControlGroup(child)) {
            children.append(child);
            continue;
        }
        for (QObject* member : child->children())
            if (auto* control = qobject_cast<QWidget*>(member)) children.append(control);
    }
    // The sort is stable, so controls with no recorded place, which all compare as the maximum,
    // stay in child order behind the others.
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return ReadOrder(a) < ReadOrder(b); });
    return children;
}

class WindowWithGroups : public QAccessibleWidget {
public:
    explicit WindowWithGroups(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}
    int childCount() const override { return static_cast<int>(ChildrenAsRead(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ChildrenAsRead(*widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(ChildrenAsRead(*widget()).indexOf(qobject_cast<QWidget*>(child->object())))
                     : -1;
    }
};

// Returning null leaves the object to other factories, so a window without a group keeps Qt's
// usual interface.
QAccessibleInterface* ReadWindowsWithGroups(const QString&, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (!window || !window->isWindow()) return nullptr;
    for (QObject* child : window->children())
        if (IsControlGroup(qobject_cast<QWidget*>(child))) return new WindowWithGroups(window);
    return nullptr;
}

}  // namespace

QWidget* MakeControlGroup(QWidget* window) {
    static const bool installed = (QAccessible::installFactory(&ReadWindowsWithGroups), true);
    (void)installed;
    int place = 0;
    for (QObject* child : window->children()) {
        ControlNotes& notes = NotesOf(child);
        // A place once recorded stands, so making a second group does not renumber it.
        if (!notes.readOrder) notes.readOrder = place;
        ++place;
    }
    auto* group = new QWidget(window);
    NotesOf(group).isGroup = true;
    // A reader's view of the window made before it had groups would list the group itself.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
    // Deleting the cached interface makes the next query run the factory, which now finds the
    // group because isGroup was set first. A WindowWithGroups can stay, as it lists the children
    // anew at each call.
    if (read && !dynamic_cast<WindowWithGroups*>(read))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
    return group;
}

bool IsControlGroup(const QWidget* widget) {
    const ControlNotes* notes = FindNotes(widget);
    return notes && notes->isGroup;
}
