// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column titles of a report list: a title too long for its column ends in an ellipsis, as
// the list's cells do, instead of being cut off in the middle of a letter. The whole title is
// the column's tooltip (CListView::SetColumnFullTitle).
#include <QHeaderView>

class EllipsisHeader : public QHeaderView {
public:
    explicit EllipsisHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
