// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units: a quarter of the template font's average character width across, an eighth of
// its height down, so a template keeps its proportions at any font size and scale factor.
#include <QFont>
#include <QRect>

struct DialogUnits {
    int charWidth = 1;   // average character width in pixels
    int charHeight = 1;  // font height in pixels
    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
};

DialogUnits DialogUnitsOf(const QFont& font);
// The template's font; faces this machine lacks fall back to a metric-compatible sans serif.
QFont TemplateFont(const char* face, int points);
