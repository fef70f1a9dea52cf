#pragma once
// A scroll bar that repaints when its look changes, not each time its range, steps or value do:
// a list lays itself out again after every line added and sets them all again each time, and
// with many lines the slider mostly stays on the same pixels.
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

// Gives the scroll area steady bars in place of its own.
void UseSteadyScrollBars(QAbstractScrollArea& area);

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
