#include "list_box_widget.h"

#include <QScrollBar>
#include <algorithm>

void ListBoxWidget::SetHorizontalExtent(int pixels) {
    m_extent = std::max(0, pixels);
    // A bar that comes and goes would resize the viewport, which asks for new geometries, which
    // would move the bar again: while an extent is set, the bar stays.
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        setHorizontalScrollBarPolicy(m_extent > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    updateGeometries();
}

int ListBoxWidget::AddLine(const QString& text) {
    auto* item = new QListWidgetItem(text);
    // A size given up front spares the view measuring every line again on each relayout,
    // which made long logs slow to grow.
    const QFontMetrics metrics(font());
    item->setSizeHint(QSize(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth(), metrics.height() + 2));
    addItem(item);
    return row(item);
}

void ListBoxWidget::updateGeometries() {
    QListWidget::updateGeometries();
    if (m_inUpdate) return;
    m_inUpdate = true;
    QScrollBar* bar = horizontalScrollBar();
    const int wanted = m_extent - viewport()->width();
    if (wanted > bar->maximum()) bar->setRange(0, wanted);
    m_inUpdate = false;
}
