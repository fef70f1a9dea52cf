#include "report_view_widget.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

bool ReportViewWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange: m_wholeViewChanged = true; break;
    default: break;
    }
    return SteadyBarsView::event(event);
}

bool ReportViewWidget::viewportEvent(QEvent* event) {
    const bool handled = SteadyBarsView::viewportEvent(event);
    if (event->type() == QEvent::Resize) m_shown.ViewportResized();
    return handled;
}

void ReportViewWidget::ShowRow(int row) {
    doItemsLayout();  // rows inserted since the last layout count too
    m_shown.Show(model()->index(row, 0));
}

void ReportViewWidget::rowsInserted(const QModelIndex& parent, int first, int last) {
    if (m_firstNewRow < 0 || first < m_firstNewRow) m_firstNewRow = first;
    SteadyBarsView::rowsInserted(parent, first, last);
}

// Rows taken out or a model started afresh move the rows that stay. (A new column is painted by
// the view itself; rows are never moved or sorted here.)
void ReportViewWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    m_wholeViewChanged = true;
    SteadyBarsView::rowsAboutToBeRemoved(parent, first, last);
}

void ReportViewWidget::reset() {
    m_wholeViewChanged = true;
    SteadyBarsView::reset();
}

void ReportViewWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles) {
    if (m_firstNewRow >= 0) m_changedRows.emplace_back(topLeft.row(), bottomRight.row());
    SteadyBarsView::dataChanged(topLeft, bottomRight, roles);
}

void ReportViewWidget::UpdateRows(int first, int last) {
    if (first > last || first >= rowCount()) return;
    last = std::min(last, rowCount() - 1);
    const int top = rowViewportPosition(first);
    const int bottom = rowViewportPosition(last) + rowHeight(last);
    const QRect rows = QRect(0, top, viewport()->width(), bottom - top).intersected(viewport()->rect());
    if (!rows.isEmpty()) viewport()->update(rows);
}

void ReportViewWidget::doItemsLayout() {
    // With rows only added, the rows above the first new one keep their looks: the layout's
    // repaint of the whole view is left out. What the layout moved them by is scrolled instead.
    const int firstNewRow = std::exchange(m_firstNewRow, -1);
    const bool wholeViewChanged = std::exchange(m_wholeViewChanged, false);
    const std::vector<std::pair<int, int>> changedRows = std::exchange(m_changedRows, {});
    const bool onlyAdded = firstNewRow >= 0 && !wholeViewChanged;
    const int left = horizontalHeader()->offset();
    const int top = verticalHeader()->offset();
    if (onlyAdded) viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    SteadyBarsView::doItemsLayout();
    if (!onlyAdded) return;
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (horizontalHeader()->offset() != left) {
        viewport()->update();
        return;
    }
    if (verticalHeader()->offset() != top) viewport()->scroll(0, top - verticalHeader()->offset());
    UpdateRows(firstNewRow, rowCount() - 1);  // the new rows and those they moved down
    for (const auto& [first, last] : changedRows) UpdateRows(first, last);
}
