#include "steady_scroll_bar.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <functional>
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

ScrollBarRaiseGuard::ScrollBarRaiseGuard(QAbstractScrollArea& area) : m_area(area), m_before(Children()) {
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        QWidget* container = bar->parentWidget();
        if (container == nullptr || container->parentWidget() != &area ||
            container->testAttribute(Qt::WA_UpdatesDisabled))
            continue;
        container->setAttribute(Qt::WA_UpdatesDisabled, true);
        m_held.push_back(container);
    }
}

ScrollBarRaiseGuard::~ScrollBarRaiseGuard() {
    for (QWidget* container : m_held) container->setAttribute(Qt::WA_UpdatesDisabled, false);
    const std::vector<Child> after = Children();
    const bool same =
        std::equal(m_before.begin(), m_before.end(), after.begin(), after.end(), [](const Child& a, const Child& b) {
            return a.widget == b.widget && a.geometry == b.geometry && a.visible == b.visible;
        });
    if (!same) m_area.update();
}

std::vector<ScrollBarRaiseGuard::Child> ScrollBarRaiseGuard::Children() const {
    std::vector<Child> children;
    for (QObject* object : m_area.children()) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            children.push_back({widget, widget->geometry(), widget->isVisibleTo(&m_area)});
    }
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return std::less<const QWidget*>()(a.widget, b.widget); });
    return children;
}
