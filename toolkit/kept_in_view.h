// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line or row a list last brought into view for the program, brought into view again when
// the list's viewport changes size: a scroll bar that comes after the request shrinks it and
// would hide the newest line under the bar. Not once the view has moved since, as when the
// player scrolled.
#include <QPersistentModelIndex>
#include <QPoint>

class QAbstractItemView;

class KeptInView {
public:
    explicit KeptInView(QAbstractItemView& view) : m_view(view) {}
    void Show(const QModelIndex& index);
    // For the view's viewportEvent, after the view has handled the resize.
    void ViewportResized();

private:
    QPoint Position() const;

    QAbstractItemView& m_view;
    QPersistentModelIndex m_index;
    QPoint m_shownAt;
};
