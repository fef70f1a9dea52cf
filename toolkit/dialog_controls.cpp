// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's helpers that act on one control by its id. An id without a control does nothing.
#include <QAbstractButton>
#include <QLabel>
#include <algorithm>

#include "control_group.h"
#include "control_notes.h"
#include "control_text.h"
#include "dialog.h"
#include "dialog_impl.h"
#include "res/artwork.h"

namespace {

// An exclusive group would refuse to leave all its buttons unchecked.
void SetButtonChecked(QAbstractButton* button, bool checked) {
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive && !checked) group->setExclusive(true);
}

bool AnyShown(const QWidget& group) {
    const QList<QWidget*> members = group.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(members.begin(), members.end(), [](const QWidget* control) { return !control->isHidden(); });
}

// A picture is named after what it shows, and only while it is shown: a screen reader must not
// read a card that has left the table.
void NamePicture(QLabel* picture, int resourceId) {
    picture->setAccessibleName(picture->isHidden() ? QString()
                                                   : QString::fromStdString(BitmapAccessibleName(resourceId)));
}
}  // namespace

bool CDialog::HasControl(int id) const { return m_pImpl->Control(id) != nullptr; }

void CDialog::ShowControl(int id, bool show) { ShowControls({id}, show); }

// Controls that a group holds are set while their container is hidden where they can be, and the
// container shows or hides once after them: it stands while any of them is shown.
void CDialog::ShowControls(const std::vector<int>& ids, bool show) {
    QWidget* window = m_pImpl->window;
    if (!window) return;
    std::vector<QWidget*> groups;
    for (int id : ids) {
        QWidget* control = m_pImpl->Control(id);
        if (!control) continue;
        control->setVisible(show);
        const ControlNotes* notes = FindNotes(control);
        if (auto* picture = qobject_cast<QLabel*>(control); picture && notes && notes->bitmapId)
            NamePicture(picture, *notes->bitmapId);
        QWidget* group = control->parentWidget();
        if (IsControlGroup(group) && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    for (QWidget* group : groups) group->setVisible(AnyShown(*group));
}

// Qt asks the window system where the pointer is for every control that appears on its own; a
// control that appears with its group is not asked about. The group takes the controls' place
// in the stacking order and, through its mask, the mouse only where they are.
void CDialog::GroupControls(const std::vector<int>& ids) {
    QWidget* window = m_pImpl->window;
    if (!window) return;
    std::vector<QWidget*> listed;
    for (int id : ids) listed.push_back(m_pImpl->Control(id));
    std::vector<QWidget*> members;  // in the template's order, which is the stacking order
    QRect area;
    for (QWidget* control : m_pImpl->inTemplateOrder) {
        if (control->parentWidget() != window || std::find(listed.begin(), listed.end(), control) == listed.end())
            continue;
        members.push_back(control);
        area |= control->geometry();
    }
    if (members.empty()) return;
    QWidget* group = MakeControlGroup(window);
    group->setGeometry(area);
    group->stackUnder(members.front());
    QRegion mask;
    for (QWidget* control : members) {
        const bool hidden = control->isHidden();
        const QRect place = control->geometry().translated(-area.topLeft());
        control->setParent(group);
        control->setGeometry(place);
        control->setVisible(!hidden);
        mask += place;
    }
    group->setMask(mask);
    group->setVisible(AnyShown(*group));
}

bool CDialog::IsControlShown(int id) const {
    QWidget* control = m_pImpl->Control(id);
    return control && !control->isHidden();
}

void CDialog::EnableControl(int id, bool enable) {
    if (QWidget* control = m_pImpl->Control(id)) control->setEnabled(enable);
}

bool CDialog::IsControlEnabled(int id) const {
    QWidget* control = m_pImpl->Control(id);
    return control && control->isEnabled();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (QWidget* control = m_pImpl->Control(id)) SetControlText(control, text);
}

std::string CDialog::GetDlgItemText(int id) const {
    QWidget* control = m_pImpl->Control(id);
    return control ? ControlText(control) : std::string();
}

void CDialog::CheckDlgButton(int id, bool checked) {
    auto* button = m_pImpl->ControlAs<QAbstractButton>(id);
    if (button && button->isCheckable()) SetButtonChecked(button, checked);
}

bool CDialog::IsDlgButtonChecked(int id) const {
    auto* button = m_pImpl->ControlAs<QAbstractButton>(id);
    return button && button->isChecked();
}

void CDialog::ClickDlgButton(int id) {
    auto* button = m_pImpl->ControlAs<QAbstractButton>(id);
    // A user can click neither a hidden nor a disabled button.
    if (button && !button->isHidden() && button->isEnabled()) button->click();
}

CRect CDialog::GetControlScreenRect(int id) const {
    QWidget* control = m_pImpl->Control(id);
    if (!control) return CRect{};
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0));
    return CRect{topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height()};
}

void CDialog::SetPictureBitmap(int id, int resourceId) {
    auto* picture = m_pImpl->ControlAs<QLabel>(id);
    if (!picture) return;
    NotesOf(picture).bitmapId = resourceId;
    picture->setPixmap(CardBitmap(resourceId, picture->devicePixelRatioF()));
    NamePicture(picture, resourceId);
}

int CDialog::GetPictureBitmap(int id) const {
    const ControlNotes* notes = FindNotes(m_pImpl->ControlAs<QLabel>(id));
    return notes && notes->bitmapId ? *notes->bitmapId : 0;
}

void CDialog::SetAccessibleName(int id, const std::string& name) {
    if (QWidget* control = m_pImpl->Control(id)) SetChosenAccessibleName(control, QString::fromStdString(name));
}

std::string CDialog::GetAccessibleName(int id) const {
    QWidget* control = m_pImpl->Control(id);
    return control ? control->accessibleName().toStdString() : std::string();
}

void CDialog::SetAccessibleDescription(int id, const std::string& description) {
    if (QWidget* control = m_pImpl->Control(id)) control->setAccessibleDescription(QString::fromStdString(description));
}

std::string CDialog::GetAccessibleDescription(int id) const {
    QWidget* control = m_pImpl->Control(id);
    return control ? control->accessibleDescription().toStdString() : std::string();
}
