/*
 * Lets a CButton paint a Qt push button: each paint event wraps a QPainter in a drawing context
 * and passes it to DrawItem with the button's area, its corner at 0, 0. Text and focus line take
 * the colour last given to SetTextColor, black until then, so a drawer sets the colour before
 * either.
 */
#include "owner_draw.h"

namespace {
QRect ToQRect(const CRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }
QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }
}  // namespace

void PainterDrawContext::FillSolidRect(const CRect& rect, Rgb colour) {
    m_textBackground = ToQColor(colour);
    m_painter.fillRect(ToQRect(rect), m_textBackground);
}

void PainterDrawContext::SetTextColor(Rgb colour) { m_textColour = ToQColor(colour); }

void PainterDrawContext::DrawTextCentred(const std::string& text, const CRect& rect) {
    m_painter.setPen(m_textColour);
    m_painter.drawText(ToQRect(rect), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                       QString::fromStdString(text));
}

// A dotted line one pixel inside the rectangle, in the text colour, as dialogs mark focus.
void PainterDrawContext::DrawFocusRect(const CRect& rect) {
    m_painter.save();
    m_painter.setPen(QPen(m_textColour, 1, Qt::DotLine));
    m_painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past the QRect's width and height, hence -2 at
    // the far edges. A 10 by 10 rectangle at 0, 0 becomes 7 wide from 1, and its line runs from
    // pixel 1 to pixel 8.
    m_painter.drawRect(ToQRect(rect).adjusted(1, 1, -2, -2));
    m_painter.restore();
}

void OwnerDrawButton::SetDrawer(CButton* drawer) {
    m_drawer = drawer;
    update();
}

void OwnerDrawButton::paintEvent(QPaintEvent* event) {
    if (!m_drawer) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    PainterDrawContext context(painter, hasFocus());
    m_drawer->DrawItem(context, CRect{0, 0, width(), height()});
}
