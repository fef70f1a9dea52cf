#include <QPainter>

#include "artwork.h"
#include "card_painter.h"
#include "resource_ids.h"

namespace {

// Two cards fanned on a green cloth, drawn for one square size.
QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 110, 52));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    const qreal cardScale = 44.0 / kCardHeight;
    auto placeCard = [&](qreal x, qreal angle, auto paint) {
        p.save();
        p.translate(x, 58);
        p.rotate(angle);
        p.scale(cardScale, cardScale);
        p.translate(-kCardWidth / 2.0, -kCardHeight);
        paint();
        p.restore();
    };
    placeCard(27, -16, [&] { PaintCardBack(p); });
    placeCard(37, 14, [&] { PaintCardFace(p, 39); });  // the ace of spades
    return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) built.addPixmap(DrawIcon(size));
        return built;
    }();
    return icon;
}
