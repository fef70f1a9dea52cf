#pragma once
// A scroll bar that repaints when its look changes, not each time it is given steps: a list
// lays itself out again after every line added and sets both steps again each time.
#include <QScrollBar>

class QAbstractScrollArea;

class SteadyScrollBar : public QScrollBar {
public:
    SteadyScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;

private:
    int m_pageStep;
};

// Gives the scroll area steady bars in place of its own.
void UseSteadyScrollBars(QAbstractScrollArea& area);
