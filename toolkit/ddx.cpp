// SPDX-License-Identifier: GPL-3.0-or-later
// Data exchange between a dialog's fields and its controls.
#include <QAbstractButton>
#include <QComboBox>

#include "dialog.h"
#include "dialog_impl.h"
#include "owner_draw.h"

// Moves values between a dialog's fields and its controls, with m_bSaveAndValidate choosing the
// direction; CDialog::UpdateData sets that flag and passes it to DoDataExchange. When the id has
// no control, a check box saves 0, while a radio group or combo box leaves the field as it was.
// The DDX_Control pair ignores the direction and binds on each pass.
void DDX_Check(CDataExchange& dx, int id, int& value) {
    if (dx.m_bSaveAndValidate)
        value = dx.m_pDlg->IsDlgButtonChecked(id) ? 1 : 0;
    else
        dx.m_pDlg->CheckDlgButton(id, value != 0);
}

void DDX_Radio(CDataExchange& dx, int firstId, int& index) {
    const CDialog::Impl::RadioGroup* group = dx.m_pDlg->GetImpl().RadioGroupOf(firstId);
    if (!group) return;
    const int count = static_cast<int>(group->ids.size());
    if (dx.m_bSaveAndValidate) {
        index = -1;
        for (int i = 0; i < count; ++i)
            if (dx.m_pDlg->IsDlgButtonChecked(group->ids[static_cast<size_t>(i)])) index = i;
        return;
    }
    for (int i = 0; i < count; ++i) dx.m_pDlg->CheckDlgButton(group->ids[static_cast<size_t>(i)], i == index);
}

void DDX_CBString(CDataExchange& dx, int id, std::string& text) {
    auto* combo = dx.m_pDlg->GetImpl().ControlAs<QComboBox>(id);
    if (!combo) return;
    if (dx.m_bSaveAndValidate) {
        text = combo->currentText().toStdString();
        return;
    }
    const QString value = QString::fromStdString(text);
    const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Without a match the index is -1, which clears the selection and the edit text with it, so
    // setEditText must come afterwards.
    combo->setCurrentIndex(index);
    if (index < 0) combo->setEditText(value);
}

void DDX_Control(CDataExchange& dx, int id, CWndRef& control) { control.Bind(dx.m_pDlg, id); }

void DDX_Control(CDataExchange& dx, int id, CButton& button) {
    button.Bind(dx.m_pDlg, id);
    if (auto* ownerDrawn = dynamic_cast<OwnerDrawButton*>(dx.m_pDlg->GetImpl().Control(id)))
        ownerDrawn->SetDrawer(&button);
}
