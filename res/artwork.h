// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, drawn with QPainter: card faces, back, blank card, icon.
#include <QIcon>
#include <QPixmap>
#include <string>

constexpr int kCardWidth = 52;  // logical pixels
constexpr int kCardHeight = 75;

// The bitmap of a card resource (139, 141, 142..193) at the device pixel ratio, cached;
// a null pixmap for any other id.
QPixmap CardBitmap(int resourceId, qreal devicePixelRatio);
// What a screen reader says for the picture: "Ace of hearts", "Face-down card", "No card".
std::string BitmapAccessibleName(int resourceId);
// The window icon at 16, 32 and 48 pixels, each drawn when first asked for.
QIcon ProgramIcon();
// The icon drawn afresh at any size (the icon theme's files), and how many times it was drawn.
QPixmap DrawProgramIcon(int size);
int ProgramIconDrawCount();
