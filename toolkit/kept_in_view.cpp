#include "kept_in_view.h"

#include <QAbstractItemView>
#include <QScrollBar>

void KeptInView::Show(const QModelIndex& index) {
    m_view.scrollTo(index);
    m_index = index;
    m_shownAt = Position();
}

void KeptInView::ViewportResized() {
    // A viewport whose repaints are held back is mid-layout; the layout brings the line into view.
    if (!m_index.isValid() || Position() != m_shownAt || m_view.viewport()->testAttribute(Qt::WA_UpdatesDisabled))
        return;
    Show(m_index);
}

QPoint KeptInView::Position() const {
    return {m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value()};
}
