#pragma once
// Group boxes and captionless frames. They paint themselves so the dialog can colour the
// caption's background and the area inside the frame; the colour is asked for on every paint.
#include <QWidget>
#include <functional>

#include "types.h"

class FramePanel : public QWidget {
public:
    using ColourQuery = std::function<bool(Rgb& background)>;
    FramePanel(const QString& caption, ColourQuery query, QWidget* parent);
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    ColourQuery m_query;
};
