// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scroll bars that repaint when their look changes, and the item views that use them. A list
// lays itself out again after every line added and sets its bars' range, steps and value again
// each time; with many lines the slider mostly stays on the same pixels.
#include <QEvent>
#include <QRect>
#include <QScrollBar>
#include <optional>
#include <vector>

class QAbstractScrollArea;

class SteadyScrollBar : public QScrollBar {
public:
    SteadyScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What of the slider's state shows: where the slider is and whether it is at either end.
    struct Look {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look& other) const {
            return slider == other.slider && atMinimum == other.atMinimum && atMaximum == other.atMaximum;
        }
    };
    Look CurrentLook() const;

    std::optional<Look> m_asked;  // the look last asked to be painted, or last painted whole
};

// Holds back the repaints of a scroll area's scroll bar containers while it lays its children
// out. Each layout raises both containers, one after the other, so with both bars shown they
// swap places every time and each repaints its bar, though nothing changed (a list box's
// horizontal bar cost a tenth of a millisecond a step). A child that moved, resized, appeared or
// hid meanwhile gets the whole area repainted instead.
class ScrollBarRaiseGuard {
public:
    explicit ScrollBarRaiseGuard(QAbstractScrollArea& area);
    ~ScrollBarRaiseGuard();
    ScrollBarRaiseGuard(const ScrollBarRaiseGuard&) = delete;
    ScrollBarRaiseGuard& operator=(const ScrollBarRaiseGuard&) = delete;

private:
    struct Child {
        const QWidget* widget;  // compared, never followed
        QRect geometry;
        bool visible;
    };
    std::vector<Child> Children() const;  // in the order of their addresses, which raising keeps

    QAbstractScrollArea& m_area;
    std::vector<QWidget*> m_held;  // the bars' containers, which are what gets raised
    std::vector<Child> m_before;
};

// An item view (a list box, a report list) with steady bars, whose layouts never repaint them
// for nothing: the view lays its children out on every layout, and the scroll area again, late,
// when a bar's range changed.
template <class View>
class SteadyBarsView : public View {
public:
    explicit SteadyBarsView(QWidget* parent) : View(parent) {
        this->setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
        this->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    }
    void doItemsLayout() override {
        const ScrollBarRaiseGuard quiet(*this);
        View::doItemsLayout();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::MetaCall) return View::event(event);
        const ScrollBarRaiseGuard quiet(*this);
        return View::event(event);
    }
    void updateGeometries() override {
        const ScrollBarRaiseGuard quiet(*this);
        View::updateGeometries();
    }
};
