#include "list_box_widget.h"

#include <QScrollBar>
#include <algorithm>

void ListBoxWidget::SetHorizontalExtent(int pixels) {
    m_extent = std::max(0, pixels);
    updateGeometries();
}

void ListBoxWidget::updateGeometries() {
    QListWidget::updateGeometries();
    QScrollBar* bar = horizontalScrollBar();
    const int wanted = m_extent - viewport()->width();
    if (wanted > bar->maximum()) bar->setRange(0, wanted);
}
