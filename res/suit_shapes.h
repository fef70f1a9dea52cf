// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outlines of the four suit symbols, drawn rather than taken from a font so every machine
// shows the same shapes.
#include <QPainterPath>
#include <QRectF>

// Suit 0 clubs, 1 diamonds, 2 hearts, 3 spades; fills the box, upright.
QPainterPath SuitShape(int suit, const QRectF& box);
bool IsRedSuit(int suit);
