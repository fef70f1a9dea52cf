// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Group boxes and captionless frames. They paint themselves so the dialog can colour the
// caption's background and the area inside the frame; the colour is asked for on every paint.
#include <QWidget>
#include <functional>
#include <optional>

#include "types.h"

class FramePanel : public QWidget {
public:
    using ColourQuery = std::function<bool(Rgb& background)>;
    FramePanel(const QString& caption, ColourQuery query, QWidget* parent);
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    // Schedules a repaint of the whole frame unless all of it already shows the colour asked
    // for now.
    void RefreshColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Rgb> AskColour() const;  // none: the default colours

    QString m_caption;
    ColourQuery m_query;
    std::optional<Rgb> m_painted;  // what the last paint of the whole frame used
};
