/*
 * Builds the suit symbols as vector paths, with y running downwards, and stretches them to the
 * rectangle asked for. SuitShape picks the builder by suit number and maps its path; nothing is
 * cached, so each call builds the outline again.
 */
#include "suit_shapes.h"

namespace {

// Each shape is built in a 1 x 1 box and then mapped onto the caller's box.
QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0.5, 0.25);
    // The first two curves are the left half; the last two mirror them with x replaced by 1 - x,
    // so change them in pairs.
    p.cubicTo(0.5, 0.05, 0.05, 0.0, 0.02, 0.3);
    p.cubicTo(0.0, 0.55, 0.3, 0.7, 0.5, 1.0);
    p.cubicTo(0.7, 0.7, 1.0, 0.55, 0.98, 0.3);
    p.cubicTo(0.95, 0.0, 0.5, 0.05, 0.5, 0.25);
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.7, 0.3, 0.92, 0.5);
    p.quadTo(0.7, 0.7, 0.5, 1.0);
    p.quadTo(0.3, 0.7, 0.08, 0.5);
    p.quadTo(0.3, 0.3, 0.5, 0.0);
    return p;
}

QPainterPath Stem() {
    QPainterPath p;
    p.moveTo(0.5, 0.55);
    p.quadTo(0.52, 0.85, 0.72, 1.0);
    p.lineTo(0.28, 1.0);
    p.quadTo(0.48, 0.85, 0.5, 0.55);
    return p;
}

QPainterPath Club() {
    QPainterPath p;
    // Under the default odd-even rule the places where circles, bar and stem overlap would show as
    // holes.
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(0.28, 0.0, 0.44, 0.44));
    p.addEllipse(QRectF(0.0, 0.36, 0.44, 0.44));
    p.addEllipse(QRectF(0.56, 0.36, 0.44, 0.44));
    p.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
    p.addPath(Stem());
    return p;
}

QPainterPath Spade() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.3, 0.3, 0.0, 0.4, 0.02, 0.62);
    p.cubicTo(0.05, 0.85, 0.4, 0.85, 0.5, 0.66);
    p.cubicTo(0.6, 0.85, 0.95, 0.85, 0.98, 0.62);
    p.cubicTo(1.0, 0.4, 0.7, 0.3, 0.5, 0.0);
    p.addPath(Stem());
    return p;
}

}  // namespace

bool IsRedSuit(int suit) { return suit == 1 || suit == 2; }

QPainterPath SuitShape(int suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
    case 0: unit = Club(); break;
    case 1: unit = Diamond(); break;
    case 2: unit = Heart(); break;
    default: unit = Spade(); break;
    }
    QTransform toBox;
    // Points are scaled first and moved second, although the calls read the other way round. For a
    // box at (-12, -12) of size 24, the top point (0.5, 0) lands at (0, -12).
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    return toBox.map(unit);
}
