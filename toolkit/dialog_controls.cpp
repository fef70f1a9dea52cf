// The dialog's helpers that act on one control by its id. An id without a control does nothing.
#include <QAbstractButton>
#include <QLabel>

#include "control_text.h"
#include "dialog.h"
#include "dialog_impl.h"
#include "res/artwork.h"

namespace {
const char* const kBitmapId = "quorlinBitmap";

// An exclusive group would refuse to leave all its buttons unchecked.
void SetButtonChecked(QAbstractButton* button, bool checked) {
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive && !checked) group->setExclusive(true);
}

// A picture is named after what it shows, and only while it is shown: a screen reader must not
// read a card that has left the table.
void NamePicture(QLabel* picture) {
    const int resourceId = picture->property(kBitmapId).toInt();
    picture->setAccessibleName(picture->isHidden() ? QString()
                                                   : QString::fromStdString(BitmapAccessibleName(resourceId)));
}
}  // namespace

bool CDialog::HasControl(int id) const { return m_pImpl->Control(id) != nullptr; }

void CDialog::ShowControl(int id, bool show) {
    QWidget* control = m_pImpl->Control(id);
    if (!control) return;
    control->setVisible(show);
    if (auto* picture = qobject_cast<QLabel*>(control); picture && picture->property(kBitmapId).isValid())
        NamePicture(picture);
}

void CDialog::ShowControls(const std::vector<int>& ids, bool show) {
    QWidget* window = m_pImpl->window;
    if (!window) return;
    const bool updating = window->updatesEnabled();
    window->setUpdatesEnabled(false);
    for (int id : ids)
        if (QWidget* control = m_pImpl->Control(id)) control->setVisible(show);
    window->setUpdatesEnabled(updating);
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
    picture->setProperty(kBitmapId, resourceId);
    picture->setPixmap(CardBitmap(resourceId, picture->devicePixelRatioF()));
    NamePicture(picture);
}

int CDialog::GetPictureBitmap(int id) const {
    auto* picture = m_pImpl->ControlAs<QLabel>(id);
    return picture ? picture->property(kBitmapId).toInt() : 0;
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
