// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units become pixels from the template font, so layouts keep their proportions.
#include <gtest/gtest.h>

#include "toolkit/dialog_impl.h"
#include "toolkit/dialog_units.h"
#include "toolkit_fixture.h"

// Checks how dialog units turn into pixels, first as plain arithmetic and then in a created
// dialog. A horizontal unit is a quarter of the font's character width and a vertical one an
// eighth of its height, with halves rounded up. The later tests take these two measures from a
// template font through DialogUnitsOf and compare control places, window sizes and scaling with
// what the conversion gives.
TEST(DialogUnits, ConvertQuarterWidthAndEighthHeightRoundingHalvesUp) {
    struct Case {
        int charWidth, charHeight, du, x, y;
    };
    const Case cases[] = {
        {4, 8, 10, 10, 10},    // one unit per pixel
        {6, 13, 7, 11, 11},    // 10.5 -> 11, 11.375 -> 11
        {6, 13, 2, 3, 3},      // 3 -> 3, 3.25 -> 3
        {7, 16, 50, 88, 100},  // 87.5 -> 88
        {5, 12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DialogUnits units{c.charWidth, c.charHeight};
        EXPECT_EQ(units.ToPixelsX(c.du), c.x) << c.charWidth << " " << c.du;
        EXPECT_EQ(units.ToPixelsY(c.du), c.y) << c.charHeight << " " << c.du;
    }
}

TEST(DialogUnits, AdjacentRectanglesShareTheirEdge) {
    DialogUnits units{6, 13};
    const QRect left = units.ToPixels(7, 7, 50, 12);
    // The shared edge is 7 + 12 = 19 units, and 19 * 13 / 8 = 30.875 gives pixel 31. QRect's
    // bottom() and right() name the last pixel inside, here 30 for the bottom, hence the + 1
    // below.
    const QRect below = units.ToPixels(7, 19, 57, 12);
    EXPECT_EQ(left.bottom() + 1, below.top());
    EXPECT_EQ(units.ToPixels(7, 7, 50, 12).right() + 1, units.ToPixelsX(57));
}

TEST(DialogUnits, AverageWidthIsTheAlphabetOverFiftyTwo) {
    // Font metrics need a running Qt application, and this test has no fixture to start one.
    EnsureTestApplication();
    const QFont font = TemplateFont("Arial", 14);
    const int alphabet =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogUnits units = DialogUnitsOf(font);
    // Rounding the average to a whole pixel can shift it by up to half a pixel.
    EXPECT_NEAR(units.charWidth, alphabet / 52.0, 0.5);
    EXPECT_EQ(units.charHeight, QFontMetrics(font).height());
}

TEST_F(ToolkitTest, WindowAndControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    CDialog bid(130);
    ASSERT_TRUE(bid.Create());
    // Expected sizes are worked out from the same font, so they hold whichever font the system
    // substitutes.
    const DialogUnits units = DialogUnitsOf(TemplateFont("MS Sans Serif", 8));
    const CRect client = bid.GetClientSize();
    EXPECT_EQ(client.Width(), units.ToPixelsX(64));
    EXPECT_EQ(client.Height(), units.ToPixelsY(110));
    QWidget* ok = bid.GetImpl().Control(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), units.ToPixels(7, 88, 50, 14));
}

TEST_F(ToolkitTest, LargerFontsScaleTheWholeLayout) {
    const DialogUnits small = DialogUnitsOf(TemplateFont("Arial", 8));
    const DialogUnits large = DialogUnitsOf(TemplateFont("Arial", 16));
    // Twice the font size need not give exactly twice the pixels, since metrics are rounded, so
    // one and a half times is enough.
    EXPECT_GT(large.ToPixelsX(100), small.ToPixelsX(100) * 3 / 2);
    EXPECT_GT(large.ToPixelsY(100), small.ToPixelsY(100) * 3 / 2);
}
