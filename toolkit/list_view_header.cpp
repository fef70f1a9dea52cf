// SPDX-License-Identifier: GPL-3.0-or-later
// The whole text of a column title, for a title its column is too narrow to show: the header
// shows it as a tooltip and screen readers read it.
#include <QTableWidget>

#include "controls.h"
#include "dialog.h"
#include "dialog_impl.h"

namespace {
QTableWidgetItem* HeaderItem(const CListView& view, int column) {
    auto* table = view.IsBound() ? view.GetDialog()->GetImpl().ControlAs<QTableWidget>(view.GetDlgCtrlID()) : nullptr;
    if (!table || column < 0 || column >= table->columnCount()) return nullptr;
    return table->horizontalHeaderItem(column);
}
}  // namespace

void CListView::SetColumnFullTitle(int column, const std::string& title) {
    if (QTableWidgetItem* header = HeaderItem(*this, column)) {
        const QString text = QString::fromStdString(title);
        header->setToolTip(text);
        header->setData(Qt::AccessibleTextRole, text);
    }
}

std::string CListView::GetColumnFullTitle(int column) const {
    QTableWidgetItem* header = HeaderItem(*this, column);
    return header ? header->toolTip().toStdString() : std::string();
}
