/*
 * Turns dialog-template coordinates into pixels and builds the font they are measured against.
 * DialogUnitsOf measures a font once into a DialogUnits, whose methods then pass each coordinate
 * through Scale. TemplateFont supplies such a font, registering its substitute families on the
 * first call.
 */
#include "dialog_units.h"

#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace {
// Nearest whole pixel, halves rounded up.
int Scale(int du, int pixelsPerChar, int unitsPerChar) {
    return static_cast<int>(std::floor(double(du) * pixelsPerChar / unitsPerChar + 0.5));
}
}  // namespace

int DialogUnits::ToPixelsX(int du) const { return Scale(du, charWidth, 4); }
int DialogUnits::ToPixelsY(int du) const { return Scale(du, charHeight, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const int left = ToPixelsX(x), top = ToPixelsY(y);
    // The size is the difference of two scaled edges, so controls that touch in the template also
    // touch in pixels. With charWidth 7, x 1 and cx 2 give edges 2 and 5, so width 3; scaling cx
    // alone would give 4.
    return QRect(left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top);
}

DialogUnits DialogUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits units;
    // Adding half of the 52 letters rounds the average to the nearest pixel.
    units.charWidth = (alphabetWidth + 26) / 52;
    units.charHeight = metrics.height();
    if (units.charWidth < 1) units.charWidth = 1;
    if (units.charHeight < 1) units.charHeight = 1;
    return units;
}

QFont TemplateFont(const char* face, int points) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromUtf8(face), points > 0 ? points : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
