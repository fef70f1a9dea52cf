/*
 * Moves a finished dialog's window and its control records out of the dialog's Impl into one list
 * shared by the whole process, and back into the next dialog that matches. An entry is found by
 * template and owner together. KeepWindowForReuse stores the window hidden and detached, while
 * TakeKeptWindow removes the entry, attaches the window to the new dialog and only then resets it
 * to the template. Lookups first drop entries whose window is gone. The list has no lock, so it
 * belongs to the GUI thread, like the widgets in it.
 */
#include "window_reuse.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <algorithm>
#include <utility>

#include "control_text.h"
#include "template_text.h"

namespace {

struct KeptWindow {
    // Compared by address, so an equal copy of a template finds nothing.
    const DialogTemplate* tmpl;
    QPointer<DialogWindow> window;  // null once its owner has deleted it
    std::map<int, QWidget*> controls;
    std::vector<QWidget*> inTemplateOrder;
    std::vector<CDialog::Impl::RadioGroup> radioGroups;
    int defaultButtonId;
};

std::vector<KeptWindow>& Kept() {
    static std::vector<KeptWindow> kept;
    return kept;
}

void ForgetWindowsGoneWithTheirOwners() {
    auto& kept = Kept();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const KeptWindow& k) { return k.window.isNull(); }),
               kept.end());
}

std::vector<KeptWindow>::iterator FindKept(const DialogTemplate* tmpl, const QWidget* owner) {
    // Must run before the search, which dereferences each window. The iterator returned is good
    // only until the list next changes.
    ForgetWindowsGoneWithTheirOwners();
    auto& kept = Kept();
    return std::find_if(kept.begin(), kept.end(),
                        [&](const KeptWindow& k) { return k.tmpl == tmpl && k.window->parentWidget() == owner; });
}

// Kinds whose whole state is their text, enabled and shown state, check mark and names; lists,
// combo boxes, pictures and owner-drawn buttons hold more.
bool Restorable(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::Static:
    case ControlKind::Frame: return true;
    default: return false;
    }
}

bool CanKeep(const DialogTemplate& tmpl) {
    // One control of another kind, say a list among nine buttons, rules out the whole window; a
    // template without controls passes.
    return std::all_of(tmpl.controls.begin(), tmpl.controls.end(),
                       [](const ControlDef& def) { return Restorable(def.kind); });
}

void RestoreControl(const DialogTemplate& tmpl, const ControlDef& def, QWidget* control) {
    ForgetChosenAccessibleName(control);
    control->setAccessibleDescription(QString());
    SetControlText(control, TemplateText(tmpl, def.text).toStdString());
    control->setEnabled(true);
    control->setHidden((def.style & kHidden) != 0);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setDown(false);
        button->setChecked(false);
    }
}

void RestoreTemplateState(CDialog::Impl& impl, const DialogTemplate& tmpl) {
    DialogWindow* window = impl.window;
    // A window remembers its focused child even while hidden, and the next dialog would otherwise
    // start there.
    if (QWidget* focused = window->focusWidget()) focused->clearFocus();
    // An exclusive group would keep one of its buttons checked.
    for (const CDialog::Impl::RadioGroup& group : impl.radioGroups) group.buttons->setExclusive(false);
    // Definition i belongs to widget i, so both lists must keep template order.
    for (std::size_t i = 0; i < tmpl.controls.size() && i < impl.inTemplateOrder.size(); ++i)
        RestoreControl(tmpl, tmpl.controls[i], impl.inTemplateOrder[i]);
    for (const CDialog::Impl::RadioGroup& group : impl.radioGroups) group.buttons->setExclusive(true);
    window->setWindowTitle(TemplateText(tmpl, tmpl.caption));
    if (window->testAttribute(Qt::WA_SetWindowIcon)) window->setWindowIcon(QIcon());
    window->setWindowModality(Qt::NonModal);
    // Placed as a new window is, unless the dialog moves it.
    window->setAttribute(Qt::WA_Moved, false);
}

}  // namespace

bool KeepWindowForReuse(CDialog::Impl& impl) {
    DialogWindow* window = impl.window;
    // A window without a parent has no owner to be matched by or to delete it.
    if (!window || impl.open || !impl.builtFrom || !CanKeep(*impl.builtFrom) || !window->parentWidget()) return false;
    // If two dialogs of one template and owner were open together, the first to end is kept and
    // the second gets false.
    if (FindKept(impl.builtFrom, window->parentWidget()) != Kept().end()) return false;  // one is enough
    window->hide();
    window->AttachTo(nullptr);
    // The Alt key press posted for the dialog that went must not reach the next one.
    QCoreApplication::removePostedEvents(window, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(window, QEvent::KeyRelease);
    Kept().push_back({impl.builtFrom, window, std::move(impl.controls), std::move(impl.inTemplateOrder),
                      std::move(impl.radioGroups), impl.defaultButtonId});
    impl.window = nullptr;
    // A moved-from container may still hold elements, so each is emptied explicitly.
    impl.controls.clear();
    impl.inTemplateOrder.clear();
    impl.radioGroups.clear();
    impl.builtFrom = nullptr;
    return true;
}

bool TakeKeptWindow(CDialog& dialog, CDialog::Impl& impl, const DialogTemplate& tmpl, QWidget* owner) {
    if (!owner) return false;
    auto found = FindKept(&tmpl, owner);
    if (found == Kept().end()) return false;
    impl.window = found->window;
    impl.controls = std::move(found->controls);
    impl.inTemplateOrder = std::move(found->inTemplateOrder);
    impl.radioGroups = std::move(found->radioGroups);
    impl.defaultButtonId = found->defaultButtonId;
    // Erasing invalidates the iterator, so everything needed is taken out first.
    Kept().erase(found);
    impl.window->AttachTo(&dialog);
    RestoreTemplateState(impl, tmpl);
    return true;
}
