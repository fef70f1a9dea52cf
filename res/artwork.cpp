/*
 * Turns a card's resource number into a picture or into words. CardBitmap rejects other numbers,
 * draws a card the first time it is wanted at a given pixel ratio and afterwards hands out the
 * stored pixmap, while BitmapAccessibleName decodes the same numbers into text. Both rely on the
 * faces being 52 consecutive numbers, thirteen to a suit.
 */
#include "artwork.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <utility>

#include "card_painter.h"
#include "resource_ids.h"

namespace {

constexpr int kCardCount = 52;

bool IsCardResource(int resourceId) {
    return resourceId == IDB_CARD_BACK || resourceId == IDB_CARD_BLANK ||
           (resourceId >= IDB_CARD_FIRST && resourceId < IDB_CARD_FIRST + kCardCount);
}

QPixmap DrawCard(int resourceId, qreal dpr) {
    // Rounded up so that a fractional ratio cuts nothing off: at 1.25 the card needs 65 x 93.75
    // device pixels and gets 65 x 94.
    QPixmap pixmap(static_cast<int>(std::ceil(kCardWidth * dpr)), static_cast<int>(std::ceil(kCardHeight * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (resourceId == IDB_CARD_BACK)
        PaintCardBack(painter);
    else if (resourceId == IDB_CARD_BLANK)
        PaintBlankCard(painter);
    else
        PaintCardFace(painter, resourceId - IDB_CARD_FIRST);
    return pixmap;
}

}  // namespace

QPixmap CardBitmap(int resourceId, qreal devicePixelRatio) {
    if (!IsCardResource(resourceId)) return QPixmap();
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Entries are never dropped, so each new ratio can add up to 54 pixmaps.
    static std::map<std::pair<int, qreal>, QPixmap> cache;
    auto key = std::make_pair(resourceId, dpr);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, DrawCard(resourceId, dpr)).first;
    return found->second;
}

std::string BitmapAccessibleName(int resourceId) {
    static const char* const ranks[13] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                          "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    static const char* const suits[4] = {"clubs", "diamonds", "hearts", "spades"};
    if (resourceId == IDB_CARD_BACK) return "Face-down card";
    if (resourceId == IDB_CARD_BLANK) return "No card";
    if (resourceId < IDB_CARD_FIRST || resourceId >= IDB_CARD_FIRST + kCardCount) return "";
    // For example 181 gives code 39: 39 % 13 = 0 and 39 / 13 = 3, "Ace of spades".
    const int code = resourceId - IDB_CARD_FIRST;
    return std::string(ranks[code % 13]) + " of " + suits[code / 13];
}
