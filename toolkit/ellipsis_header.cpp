/*
 * Shortens each title after the base class has filled in the style option, leaving a header margin
 * free on both sides.
 */
#include "ellipsis_header.h"

#include <QStyle>
#include <QStyleOptionHeader>

void EllipsisHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, sectionSize(logicalIndex) - 2 * margin);
}
