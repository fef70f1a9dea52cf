/*
 * Cuts needless repaints of scroll bars in two ways. The bar remembers the look it last asked to
 * have painted and drops slider changes that leave that look the same. The guard, alive for the
 * length of one layout, disables updates on the bars' containers and compares the area's children
 * before and after, asking for a repaint of the whole area if they differ.
 */
#include "steady_scroll_bar.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <functional>

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

SteadyScrollBar::Look SteadyScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect slider = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    return {slider, value() == minimum(), value() == maximum()};
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    if (change == SliderOrientationChange) {
        m_asked.reset();
    } else {
        const Look look = CurrentLook();
        // Range, steps and value are already stored by now, so returning skips the repaint alone.
        // The first change always passes, as an empty m_asked equals no look.
        if (m_asked == look) return;
        m_asked = look;
    }
    QScrollBar::sliderChange(change);
}

// A whole paint shows the look as it is now, whatever asked for it (a resize, a new style).
void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    // A partial paint may cover only some of the slider, so it leaves the remembered look alone.
    if (event->rect().contains(rect())) m_asked = CurrentLook();
    QScrollBar::paintEvent(event);
}

ScrollBarRaiseGuard::ScrollBarRaiseGuard(QAbstractScrollArea& area) : m_area(area), m_before(Children()) {
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        QWidget* container = bar->parentWidget();
        // A container whose updates are already off belongs to an outer guard, as when event()
        // runs a layout that makes its own. Taking it here would let the inner guard switch
        // updates back on too early.
        if (container == nullptr || container->parentWidget() != &area ||
            container->testAttribute(Qt::WA_UpdatesDisabled))
            continue;
        container->setAttribute(Qt::WA_UpdatesDisabled, true);
        m_held.push_back(container);
    }
}

ScrollBarRaiseGuard::~ScrollBarRaiseGuard() {
    // The attribute is cleared directly because setUpdatesEnabled(true) would itself schedule the
    // repaint held back here.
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
        // Visibility is taken relative to the area, so hiding or showing a window around it does
        // not count as a change.
        if (auto* widget = qobject_cast<QWidget*>(object))
            children.push_back({widget, widget->geometry(), widget->isVisibleTo(&m_area)});
    }
    // std::less orders pointers to unrelated objects consistently, which a plain < does not
    // promise.
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return std::less<const QWidget*>()(a.widget, b.widget); });
    return children;
}
