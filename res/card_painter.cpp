/*
 * Paints a card in layers: the white rounded face, then either the back's lattice or the two
 * corner indices and the middle. The card code is split into suit and rank, and the rank decides
 * between one large pip, a court panel and rows of pips. Suit symbols all go through PaintPip,
 * which fills an outline from SuitShape. Pen, brush, font and render hints are left changed, so a
 * caller that paints on with the same painter must set its own.
 */
#include "card_painter.h"

#include <QFont>
#include <QPainterPath>
#include <iterator>

#include "artwork.h"
#include "suit_shapes.h"

namespace {

const QColor kRed(196, 18, 40);
const QColor kBlack(24, 24, 24);
const QColor kEdge(120, 120, 120);
// The half-pixel inset puts the middle of the 1-pixel pen on pixel centres, so at ratio 1 the edge
// stays sharp and inside the pixmap.
const QRectF kOutline(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0);
constexpr qreal kCornerRadius = 4.0;

const char* const kRankIndex[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void PaintBlankFace(QPainter& p) {
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(kOutline, kCornerRadius, kCornerRadius);
}

void PaintPip(QPainter& p, int suit, QPointF centre, qreal size, bool upsideDown) {
    p.save();
    // With the origin moved to the pip's centre, the half turn flips the pip in place instead of
    // swinging it across the card.
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.fillPath(SuitShape(suit, QRectF(-size / 2, -size / 2, size, size)), IsRedSuit(suit) ? kRed : kBlack);
    p.restore();
}

// Rank over a small suit in the top-left corner; the caller rotates for the opposite corner.
void PaintCornerIndex(QPainter& p, int suit, int rank) {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // A size in pixels, not points, keeps the index in proportion to the card whatever the
    // screen's dots per inch.
    font.setPixelSize(11);
    if (rank == 9) font.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);  // "10" in the same width
    p.setFont(font);
    p.setPen(IsRedSuit(suit) ? kRed : kBlack);
    p.drawText(QRectF(0.5, 2.0, 12.0, 11.0), Qt::AlignCenter, kRankIndex[rank]);
    PaintPip(p, suit, QPointF(6.5, 17.5), 7.0, false);
}

struct PipPlace {
    char column;  // 'L', 'M', 'R'
    qreal row;    // 0 top .. 1 bottom
};

// The usual arrangements of the spot cards, two to ten.
const std::vector<PipPlace>& PipLayout(int spots) {
    // Indexed by the number of spots; entries 0 and 1 are empty because no layout starts below
    // two.
    static const std::vector<PipPlace> layouts[11] = {
        {},
        {},
        {{'M', 0}, {'M', 1}},
        {{'M', 0}, {'M', 0.5}, {'M', 1}},
        {{'L', 0}, {'R', 0}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'M', 0.5}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'L', 0.5}, {'R', 0.5}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'M', 0.25}, {'L', 0.5}, {'R', 0.5}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'M', 0.25}, {'L', 0.5}, {'R', 0.5}, {'M', 0.75}, {'L', 1}, {'R', 1}},
        {{'L', 0},
         {'R', 0},
         {'L', 1.0 / 3},
         {'R', 1.0 / 3},
         {'M', 0.5},
         {'L', 2.0 / 3},
         {'R', 2.0 / 3},
         {'L', 1},
         {'R', 1}},
        {{'L', 0},
         {'R', 0},
         {'M', 1.0 / 6},
         {'L', 1.0 / 3},
         {'R', 1.0 / 3},
         {'L', 2.0 / 3},
         {'R', 2.0 / 3},
         {'M', 5.0 / 6},
         {'L', 1},
         {'R', 1}},
    };
    // A count outside 2..10 gets the empty layout, so no pips are drawn and the table is not
    // overrun.
    return layouts[spots >= 2 && spots <= 10 ? spots : 0];
}

void PaintSpots(QPainter& p, int suit, int spots) {
    // Columns kept clear of the corner indices.
    const qreal top = 12.0, bottom = 63.0;
    const qreal size = spots > 6 ? 8.5 : 9.5;
    for (const PipPlace& place : PipLayout(spots)) {
        const qreal x = place.column == 'L' ? 19.5 : place.column == 'R' ? 32.5 : 26.0;
        // Rows are fractions of the 51 units between top and bottom: row 1/3 lies at 12 + 17 = 29.
        const qreal y = top + (bottom - top) * place.row;
        // Pips below the middle stand on their heads; one exactly at 0.5 stays upright.
        PaintPip(p, suit, QPointF(x, y), size, place.row > 0.5);
    }
}

void PaintCourt(QPainter& p, int suit, int rank) {
    const QColor ink = IsRedSuit(suit) ? kRed : kBlack;
    // Centred on the 52 x 75 card, with 13 units free at the left and right and 8 above and below.
    const QRectF panel(13.0, 8.0, 26.0, 59.0);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(252, 240, 200));
    p.drawRect(panel);
    QFont font("Liberation Serif");
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(26);
    p.setFont(font);
    p.drawText(QRectF(panel.left(), panel.top() + 4.0, panel.width(), 30.0), Qt::AlignCenter, kRankIndex[rank]);
    PaintPip(p, suit, QPointF(26.0, 50.0), 13.0, false);
}

}  // namespace

void PaintBlankCard(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBlankFace(painter);
}

void PaintCardFace(QPainter& painter, int cardCode) {
    // Code 49 gives suit 3 and rank 10, the jack of spades. The code must not be negative, because
    // rank indexes kRankIndex.
    const int suit = cardCode / 13 % 4;
    const int rank = cardCode % 13;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintBlankFace(painter);
    PaintCornerIndex(painter, suit, rank);
    painter.save();
    // Turning about the far corner maps (x, y) to (52 - x, 75 - y), so the small suit at (6.5,
    // 17.5) lands at (45.5, 57.5).
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    PaintCornerIndex(painter, suit, rank);
    painter.restore();
    // Ranks count from 0, so ranks 1 to 9 are the two to the ten and pass rank + 1 as their spots.
    if (rank == 0)
        PaintPip(painter, suit, QPointF(kCardWidth / 2.0, kCardHeight / 2.0), 24.0, false);
    else if (rank >= 10)
        PaintCourt(painter, suit, rank);
    else
        PaintSpots(painter, suit, rank + 1);
}

void PaintCardBack(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBlankFace(painter);
    const QRectF inner = kOutline.adjusted(3.0, 3.0, -3.0, -3.0);
    QPainterPath field;
    field.addRoundedRect(inner, 2.0, 2.0);
    painter.fillPath(field, QColor(24, 56, 150));
    painter.save();
    painter.setClipPath(field);
    painter.setPen(QPen(QColor(96, 140, 220), 1.0));
    const qreal step = 5.0;
    // Each diagonal spans kCardHeight units to the right of d, so starting at -kCardHeight also
    // covers the left edge; the clip trims the rest.
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        painter.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        painter.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    painter.restore();
    painter.setPen(QPen(QColor(200, 215, 245), 1.0));
    // PaintBlankFace left a white brush set, and restore brings it back; without this line the
    // inner border would be filled over the lattice.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner.adjusted(2.0, 2.0, -2.0, -2.0), 1.5, 1.5);
}
