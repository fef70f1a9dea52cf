// SPDX-License-Identifier: GPL-3.0-or-later
// Card bitmaps: every resource drawn at its logical size and sharp at the pixel ratio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <utility>
#include <vector>

#include "res/artwork.h"
#include "res/resource_ids.h"
#include "toolkit/test_seams.h"

// Checks the card pictures and the program icon through what callers can observe: pixel sizes,
// cache keys, image contents, spoken names and a count of icon drawings. The tests share no
// fixture. Those that draw call EnsureTestApplication first, because Qt pixmaps need a running GUI
// application.
TEST(Artwork, EveryCardResourceIsFiftyTwoBySeventyFiveLogicalPixelsAtAnyRatio) {
    EnsureTestApplication();
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        for (int id : {139, 141, 142, 168, 193}) {
            const QPixmap card = CardBitmap(id, dpr);
            // Stops here on a null pixmap, whose size and ratio would say nothing useful.
            ASSERT_FALSE(card.isNull()) << id;
            EXPECT_EQ(card.deviceIndependentSize().toSize(), QSize(52, 75)) << id << " " << dpr;
            EXPECT_EQ(card.devicePixelRatio(), dpr);
        }
    }
    // size() counts device pixels, so 52 by 75 at ratio 2 gives 104 by 150.
    EXPECT_EQ(CardBitmap(142, 2.0).size(), QSize(104, 150));
    // The ids just outside the card range, and 140, the gap between the back and the blank, must
    // give a null pixmap.
    for (int id : {0, 138, 140, 194, -1}) EXPECT_TRUE(CardBitmap(id, 1.0).isNull()) << id;
}

// Equal cache keys mean both calls returned the same pixmap data. The ratio has to be part of the
// lookup, or a sharp screen could be handed the drawing made for ratio 1.
TEST(Artwork, BitmapsAreCachedAndDistinct) {
    EnsureTestApplication();
    EXPECT_EQ(CardBitmap(150, 1.0).cacheKey(), CardBitmap(150, 1.0).cacheKey());
    EXPECT_NE(CardBitmap(150, 1.0).cacheKey(), CardBitmap(150, 2.0).cacheKey());
    EXPECT_NE(CardBitmap(150, 1.0).toImage(), CardBitmap(151, 1.0).toImage());
}

TEST(Artwork, AllFiftyFourCardPicturesDiffer) {
    EnsureTestApplication();
    std::vector<std::pair<int, QImage>> pictures;
    for (int code = 0; code < 52; ++code)
        pictures.emplace_back(IDB_CARD_FIRST + code, CardBitmap(IDB_CARD_FIRST + code, 1.0).toImage());
    pictures.emplace_back(IDB_CARD_BACK, CardBitmap(IDB_CARD_BACK, 1.0).toImage());
    pictures.emplace_back(IDB_CARD_BLANK, CardBitmap(IDB_CARD_BLANK, 1.0).toImage());
    // Starting j after i compares each pair once and no picture with itself: 54 pictures make
    // 1,431 comparisons.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i].second, pictures[j].second) << pictures[i].first << " and " << pictures[j].first;
}

TEST(Artwork, RedSuitsAreRedAndBlackSuitsBlack) {
    EnsureTestApplication();
    // One strongly red pixel is enough, so a black card passes only if its whole picture has none,
    // court figures included.
    auto hasRedInk = [](int cardCode) {
        const QImage image = CardBitmap(IDB_CARD_FIRST + cardCode, 1.0).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
            }
        return false;
    };
    // Codes run 13 to a suit in the order clubs, diamonds, hearts, spades: 14 is 13 + 1, the
    // second diamond, and 38 is 26 + 12, the last heart.
    EXPECT_FALSE(hasRedInk(0));   // ace of clubs
    EXPECT_TRUE(hasRedInk(14));   // two of diamonds
    EXPECT_TRUE(hasRedInk(38));   // king of hearts
    EXPECT_FALSE(hasRedInk(49));  // jack of spades
}

TEST(Artwork, AccessibleNamesOfBitmaps) {
    struct Case {
        int id;
        const char* name;
    };
    // Aces lie 13 ids apart from 142, and the last card is 142 + 51 = 193.
    const Case cases[] = {{142, "Ace of clubs"},
                          {155, "Ace of diamonds"},
                          {168, "Ace of hearts"},
                          {151, "Ten of clubs"},
                          {193, "King of spades"},
                          {139, "Face-down card"},
                          {141, "No card"},
                          {140, ""},
                          {194, ""}};
    for (const Case& c : cases) EXPECT_EQ(BitmapAccessibleName(c.id), c.name) << c.id;
}

TEST(Artwork, ProgramIconIsTheApplicationsAtWindowSizesDrawnOnceWhenFirstAsked) {
    EnsureTestApplication();
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());  // set once, for every window
    // Taken before any pixmap is requested, so that the later counts measure only the drawing
    // these requests cause.
    const int drawn = ProgramIconDrawCount();
    for (int size : {48, 32, 16, 32, 48}) EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size));
    // Five requests cover three sizes, so at most three drawings; fewer if a size was already
    // drawn.
    EXPECT_LE(ProgramIconDrawCount(), drawn + 3);
    const int afterFirstUse = ProgramIconDrawCount();
    for (int size : {16, 32, 48}) icon.pixmap(size, size);
    EXPECT_EQ(ProgramIconDrawCount(), afterFirstUse);  // never drawn twice
    EXPECT_STREQ(LoadResourceString(IDS_ABOUTBOX), "&About Quorlin...");
    EXPECT_STREQ(LoadResourceString(102), "");
}
