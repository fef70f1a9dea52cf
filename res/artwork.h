#pragma once
// The program's pictures, drawn with QPainter: card faces, back, blank card, icon.
#include <QIcon>
#include <QPixmap>
#include <string>

constexpr int kCardWidth = 52;   // logical pixels
constexpr int kCardHeight = 75;

// The bitmap of a card resource (139, 141, 142..193) at the device pixel ratio, cached;
// a null pixmap for any other id.
QPixmap CardBitmap(int resourceId, qreal devicePixelRatio);
// What a screen reader says for the picture: "Ace of hearts", "Face-down card", "No card".
std::string BitmapAccessibleName(int resourceId);
QIcon ProgramIcon();
