#include "steady_scroll_bar.h"

#include <QAbstractScrollArea>
#include <utility>

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), m_pageStep(pageStep()) {}

// The single step shows nowhere; the page step is the length of the slider.
void SteadyScrollBar::sliderChange(SliderChange change) {
    if (change == SliderStepsChange && std::exchange(m_pageStep, pageStep()) == pageStep()) return;
    QScrollBar::sliderChange(change);
}

void UseSteadyScrollBars(QAbstractScrollArea& area) {
    area.setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, &area));
    area.setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, &area));
}
