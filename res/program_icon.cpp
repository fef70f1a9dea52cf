#include <QIconEngine>
#include <QPainter>
#include <array>

#include "artwork.h"
#include "card_painter.h"
#include "resource_ids.h"

namespace {

constexpr std::array<int, 3> kWindowIconSizes{16, 32, 48};  // what window managers ask for

int g_drawCount = 0;

}  // namespace

// Two cards fanned on a green cloth, drawn for one square size.
QPixmap DrawProgramIcon(int size) {
    ++g_drawCount;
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

int ProgramIconDrawCount() { return g_drawCount; }

namespace {

// Draws each window-icon size the first time it is asked for, so nothing is drawn at start-up
// and a platform that shows no icons never draws one.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        std::size_t index = 0;
        while (index + 1 < kWindowIconSizes.size() && kWindowIconSizes[index] < std::max(size.width(), size.height()))
            ++index;
        QPixmap& drawn = Drawn()[index];
        if (drawn.isNull()) drawn = DrawProgramIcon(kWindowIconSizes[index]);
        if (drawn.size() == size) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kWindowIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    static std::array<QPixmap, kWindowIconSizes.size()>& Drawn() {
        static std::array<QPixmap, kWindowIconSizes.size()> drawn;
        return drawn;
    }
};

}  // namespace

QIcon ProgramIcon() {
    // One icon object, so the application's icon and a window's compare equal.
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}
