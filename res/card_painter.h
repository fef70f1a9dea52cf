// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints the card pictures in logical pixels (kCardWidth x kCardHeight) onto any painter.
#include <QPainter>

void PaintCardFace(QPainter& painter, int cardCode);  // 0..51: suit * 13 + rank
void PaintCardBack(QPainter& painter);
void PaintBlankCard(QPainter& painter);
