#include "list_box_widget.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

ListBoxWidget::ListBoxWidget(QWidget* parent) : SteadyBarsView(parent) {
    // Every line takes one cell of a grid as wide as the widest line, so a relayout never asks
    // the lines for their sizes, which made each step of a long game slower than the one before.
    setUniformItemSizes(true);
}

void ListBoxWidget::SetHorizontalExtent(int pixels) {
    m_extent = std::max(0, pixels);
    KeepBarWhileScrollable();
    updateGeometries();
}

int ListBoxWidget::ScrollExtent() const { return std::max(m_extent, m_widestLine); }

// A bar that comes and goes would resize the viewport, which asks for new geometries, which
// would move the bar again: once there is anything to scroll across, the bar stays.
void ListBoxWidget::KeepBarWhileScrollable() {
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        setHorizontalScrollBarPolicy(ScrollExtent() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

int ListBoxWidget::AddLine(const QString& text) {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
    m_widestLine = std::max(m_widestLine, width);
    // As wide as the scroll range, so that the view itself gives the bar the range it keeps;
    // otherwise each layout would narrow the range and widen it again, repainting the bar.
    const QSize cell(ScrollExtent(), metrics.height() + 2);
    if (gridSize() != cell) {
        setGridSize(cell);  // lays every line out again, but only when the scroll range grows
        KeepBarWhileScrollable();
        m_gridChanged = true;
    }
    auto* line = new QListWidgetItem(text);
    addItem(line);
    if (!m_layoutPending) m_firstNewLine = row(line);
    m_layoutPending = true;
    return row(line);
}

void ListBoxWidget::SelectLine(int row) {
    if (!m_layoutPending) {
        setCurrentRow(row);
        scrollToItem(item(row));
        return;
    }
    // Told of the change now, the view would lay every line out at once to find this one, for
    // each line added; it is told after the layout already due, which repaints the whole view.
    if (m_lineToShow < 0) {
        m_previousCurrent = currentIndex();
        m_previousSelection = selectionModel()->selection();
    }
    const QSignalBlocker quiet(selectionModel());
    setCurrentRow(row);
    m_lineToShow = row;
}

void ListBoxWidget::doItemsLayout() {
    // With lines only added, every line shown keeps its place: the layout's repaint of the whole
    // view is left out, and only the new lines and what scrolling uncovers are painted.
    const bool onlyAdded = m_layoutPending && !m_gridChanged;
    if (onlyAdded) viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    SteadyBarsView::doItemsLayout();
    if (onlyAdded) viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    m_layoutPending = false;
    m_gridChanged = false;
    if (std::exchange(m_lineToShow, -1) >= 0) {
        if (currentIndex().isValid()) scrollTo(currentIndex());
        // What the view, and through it a screen reader, was not told while the line waited.
        selectionChanged(selectionModel()->selection(), m_previousSelection);
        currentChanged(currentIndex(), m_previousCurrent);
    }
    if (!onlyAdded) return;
    for (int line = std::max(0, m_firstNewLine); line < count(); ++line)
        viewport()->update(visualRect(model()->index(line, 0)));
}

void ListBoxWidget::updateGeometries() {
    SteadyBarsView::updateGeometries();
    if (m_inUpdate) return;
    m_inUpdate = true;
    QScrollBar* bar = horizontalScrollBar();
    const int wanted = ScrollExtent() - viewport()->width();
    if (wanted > bar->maximum()) bar->setRange(0, wanted);
    m_inUpdate = false;
}
