#include "frame_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <utility>

FramePanel::FramePanel(const QString& caption, ColourQuery query, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_query(std::move(query)) {
    // Frames sit behind the controls they enclose and never take the mouse from them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FramePanel::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

std::optional<Rgb> FramePanel::AskColour() const {
    Rgb colour;
    if (m_query && m_query(colour)) return colour;
    return std::nullopt;
}

void FramePanel::RefreshColour() {
    if (AskColour() != m_painted) update();
}

void FramePanel::paintEvent(QPaintEvent* event) {
    const std::optional<Rgb> colour = AskColour();
    // A paint of part of the frame leaves the rest as it was: only a whole one is on screen.
    if (QRegion(rect()).subtracted(event->region()).isEmpty()) m_painted = colour;
    QPainter painter(this);
    const bool coloured = colour.has_value();
    const QColor background = coloured ? QColor(colour->r, colour->g, colour->b) : palette().color(QPalette::Window);
    const QFontMetrics metrics(font());
    const int lineTop = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect frame = rect().adjusted(0, lineTop, -1, -1);

    if (coloured) painter.fillRect(frame, background);
    // An etched line: dark, with a light line just inside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    // A control inside the frame repaints the frame behind it, seldom the caption: laying the
    // caption out (the names in it are isolated, so it takes the bidirectional pass) is left
    // to the paints that reach it.
    if (m_caption.isEmpty() || !event->region().intersects(QRect(0, 0, width(), metrics.height()))) return;
    // A caption wider than its frame ends in an ellipsis before the frame's right edge.
    const int indent = metrics.averageCharWidth();
    const QString caption = metrics.elidedText(m_caption, Qt::ElideRight, width() - 3 * indent, Qt::TextShowMnemonic);
    const QRect captionRect = QStyle::visualRect(
        layoutDirection(), rect(), QRect(indent, 0, metrics.horizontalAdvance(caption) + indent, metrics.height()));
    painter.fillRect(captionRect, background);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
}
