#include "list_box_widget.h"

#include <QScrollBar>
#include <algorithm>

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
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
    const QSize cell(m_widestLine, metrics.height() + 2);
    if (gridSize() != cell) {
        setGridSize(cell);  // lays every line out again, but only when the longest line grows
        KeepBarWhileScrollable();
    }
    auto* line = new QListWidgetItem(text);
    addItem(line);
    return row(line);
}

void ListBoxWidget::updateGeometries() {
    QListWidget::updateGeometries();
    if (m_inUpdate) return;
    m_inUpdate = true;
    QScrollBar* bar = horizontalScrollBar();
    const int wanted = ScrollExtent() - viewport()->width();
    if (wanted > bar->maximum()) bar->setRange(0, wanted);
    m_inUpdate = false;
}
